// The about box: the edition's clip, closing by itself after six seconds or
// at once on a key or a mouse click (Enter gives OK, Escape Cancel).
#pragma once

#include "platform/AnimateCtrl.h"
#include "platform/Dialog.h"

class CAboutDlg : public CDialog {
public:
    static constexpr int kCloseDelayMs = 6000;
    static constexpr int kCloseTimer = 1;

    explicit CAboutDlg(int closeDelayMs = kCloseDelayMs);

    CAnimateCtrl m_animate;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnTimer(int id) override;
    bool OnKeyDown(int virtualKey) override;
    void OnLButtonDown() override;
    void OnRButtonDown() override;

private:
    int m_nCloseDelayMs;
};
