/*
 * Shows the about box's clip and closes it through OnOK once m_nCloseDelayMs has passed, or at
 * once on any key or a left or right click.
 */
#include "app/wx/AboutDlg.h"

#include "app/wx/AnimationWindow.h"
#include "platform/DataExchange.h"
#include "resources/AboutTemplate.h"
#include "resources/Artwork.h"

CAboutDlg::CAboutDlg(int closeDelayMs) : CDialog(zorvex::kAboutDialog), m_nCloseDelayMs(closeDelayMs) {
    zorvex::RegisterAnimateCtrl();
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdAboutAnimate, m_animate);
}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Started when the dialog opens, so the first tick closes it.
    SetTimer(kCloseTimer, m_nCloseDelayMs);
    m_animate.Open(zorvex::kIdrEditionClip);
    m_animate.Play(0, -1, 1);
    return true;
}

void CAboutDlg::OnTimer(int) { OnOK(); }

bool CAboutDlg::OnKeyDown(int) {
    OnOK();
    return true;
}

void CAboutDlg::OnLButtonDown() { OnOK(); }

void CAboutDlg::OnRButtonDown() { OnOK(); }
