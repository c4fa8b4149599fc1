#pragma once

#include "ViewModel/ScanColisViewModel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/View.h"

#include <QPointer>

class MessageBox;
class QAction;
class QPushButton;
class QToolButton;
class ScanColis;

namespace ui {
class KeyDownEvent;
}

// The screen on which a driver scans the parcels of a mission or makes a free
// scan: the scan component, erase mode, recap and reset, OK that validates the
// mission into the pool and Cancel that puts it back as it was.
//
// Data: a ScanColisViewModelPtr, or a map whose "recid" is a mission key (the
// list row's scan entry); anything else opens a free scan.
//
// The Back key leaves a pool mission with its scans; on a free scan holding
// scans it asks the Cancel question first.
class ScanColisView : public ui::View
{
    Q_OBJECT
public:
    explicit ScanColisView(QWidget *parent = nullptr);
    ~ScanColisView() override;

    ScanColis *scanColis() const { return m_scanColis; }
    ScanColisViewModelPtr viewModel() const { return m_vm; }
    QToolButton *menuErase() const { return m_menuErase; }
    QToolButton *menuInfo() const { return m_menuInfo; }
    QToolButton *menuDeleteAll() const { return m_menuDeleteAll; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The picture the erase button shows.
    ui::Picture iconEraseClass() const { return m_iconErase; }

    void onOk();
    void onCancel();
    void onReset();

private:
    void onActivated();
    void onKeyDown(ui::KeyDownEvent *event);
    void setEraseIcon(const ui::Picture &picture);
    void askCancel();
    void leave();
    bool isAsking() const;

    ScanColis *m_scanColis;
    ScanColisViewModelPtr m_vm;
    QToolButton *m_menuErase;
    QToolButton *m_menuInfo;
    QToolButton *m_menuDeleteAll;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    ui::Picture m_iconErase;
    QPointer<MessageBox> m_question;
    bool m_listening = false;
};
