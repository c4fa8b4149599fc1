#pragma once

#include "ViewModel/MissionsViewModel.h"
#include "platform/ui/View.h"

class MissionsList;
class MissionsModel;
class QPushButton;

// "Communication": the missions of the pool as they were when the screen was
// made, with their state, parcel counts, customer and sending attempts; a
// pull down and each answer to a sending refresh the rows, one button sends
// every waiting mission now, another removes the missions never validated
// (the rows stay until the screen is opened again).
class MissionsView : public ui::View
{
    Q_OBJECT
public:
    explicit MissionsView(QWidget *parent = nullptr);

    const MissionsViewModel &MissionsVM() const { return m_vm; }
    MissionsModel *model() const { return m_model; }
    MissionsList *MissionsListView() const { return m_list; }
    QPushButton *ManagePoolButton() const { return m_managePool; }
    QPushButton *DeleteButton() const { return m_delete; }
    QPushButton *backButton() const { return m_back; }
    bool hideOption() const { return m_hide; }

    void refresh();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onActivated();
    void onBack();

    MissionsViewModel m_vm;
    MissionsModel *m_model;
    MissionsList *m_list;
    QPushButton *m_managePool;
    QPushButton *m_delete;
    QPushButton *m_back;
    bool m_hide = false;
    bool m_complete = false;
};
