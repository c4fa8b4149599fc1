#pragma once

#include "platform/amf/Ptr.h"
#include "platform/ui/View.h"

#include <memory>

class QPushButton;
class Serveur_Suivi_Content;
class SortList;
class SortModel;

// "Tris": the columns of a list's display model that can sort its rows,
// each with a check box and arrows for its priority. OK keeps the choice in
// the session context under the list's program and model; Back and Cancel
// keep nothing. Pushed with {suivi: the list's Serveur_Suivi_Content}.
class SortView : public ui::View
{
    Q_OBJECT
public:
    explicit SortView(QWidget *parent = nullptr);
    ~SortView() override;

    SortModel *entries() const { return m_model; }
    SortList *list() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *backButton() const { return m_back; }

    // The data the list screen pushes this screen with.
    static QVariant request(const amf::Ptr<Serveur_Suivi_Content> &suivi);

private:
    void buildList();
    void onOkClick();
    void leave();

    amf::Ptr<Serveur_Suivi_Content> m_suivi;
    SortModel *m_model;
    SortList *m_list;
    QPushButton *m_back;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
