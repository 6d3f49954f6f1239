// A progress bar that paints itself: the filled part in one colour, the rest
// in another, and a line of text centred over both, drawn in contrasting
// colours on either side of the bar's edge. The text is the window text when
// there is one, else the percentage. (The toolkit's own gauge cannot show
// text over the bar.)
//
// The position, step and range live only in this class. A position change
// repaints, at once, only when the bar's width in pixels changes; a text
// change only invalidates. Painting is double-buffered and never erases
// the background first.
#pragma once

#include <wx/gauge.h>
#include <wx/window.h>

#include <string>

#include "link/TextProgressBar.h"

class wxDC;

class CTextProgressCtrl : public wxWindow, public zorvex::TextProgressBar {
public:
    // The bar grows from the bottom and shows no text.
    static constexpr long kVertical = wxGA_VERTICAL;

    CTextProgressCtrl();
    CTextProgressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxBORDER_SUNKEN);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_SUNKEN);
    ~CTextProgressCtrl() override;

    // Range (both ends as given; the position is never clamped to them).
    void SetRange(int lower, int upper) override;
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const override;
    // The minimum for `low`, else the maximum.
    int GetRangeLimit(bool low) const { return low ? m_nMin : m_nMax; }

    // Stores the position and repaints at once when the bar's pixel width
    // changed. The previous position; -1 before the window exists.
    int SetPos(int position) override;
    int GetPos() const override { return m_nPos; }
    int OffsetPos(int delta) { return SetPos(m_nPos + delta); }
    int StepIt() { return SetPos(m_nPos + m_nStepSize); }
    // The previous step.
    int SetStep(int step);

    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override { return m_strText; }
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override;

    zorvex::ProgressColor SetBarColor(zorvex::ProgressColor color) override;
    zorvex::ProgressColor SetBkColor(zorvex::ProgressColor color) override;
    zorvex::ProgressColor SetTextColor(zorvex::ProgressColor color) override;
    zorvex::ProgressColor GetBarColor() const override { return m_crBar; }
    zorvex::ProgressColor GetBkColor() const override { return m_crBk; }
    zorvex::ProgressColor GetTextColor() const override { return m_crText; }
    void SetShowText(bool show) override;
    bool GetShowText() const override { return m_bShowText; }

    // The text painted over the bar: the window text, else "%d%%" of the
    // clamped fraction, truncated.
    std::string DisplayText() const;
    // Paints the whole bar into `dc`, whose area is `client` (0,0 based).
    void DrawBar(wxDC& dc, const wxSize& client) const;

    bool AcceptsFocus() const override { return false; }

protected:
    // Marks the bar for repainting; `now` paints before returning.
    virtual void InvalidateBar(bool now);
    wxSize DoGetBestSize() const override;

private:
    void Init();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    bool IsVertical() const { return HasFlag(kVertical); }

    zorvex::ProgressColor m_crText = zorvex::kProgressDefaultColor;
    int m_nPos = 0;
    int m_nStepSize = 1;
    int m_nMax = 100;
    int m_nMin = 0;
    std::string m_strText;
    bool m_bShowText = true;
    int m_nBarWidth = -1;  // pixel width at the last position change; -1 forces a repaint
    zorvex::ProgressColor m_crBar = zorvex::kProgressDefaultColor;
    zorvex::ProgressColor m_crBk = zorvex::kProgressDefaultColor;
};
