#pragma once

#include "platform/amf/Ptr.h"
#include "platform/ui/View.h"

#include <QPointer>

#include <memory>

class QPushButton;
class SelectionMultipleList;
class SelectionMultipleModel;
class Serveur_Reponse;
class Serveur_Selection_Multiple;
class Serveur_Selection_Multiple_Config;
class TrelmoTextInput;

// The multiple-selection picker a record form opens: the server's candidate
// rows with check boxes, the field's values checked, a search that narrows
// them on the server, and OK that sends the checked keys and hands the form
// its new content. Pushed with a SelectionMultipleRequest.
class SelectionMultipleView : public ui::View
{
    Q_OBJECT
public:
    explicit SelectionMultipleView(QWidget *parent = nullptr);
    ~SelectionMultipleView() override;

    SelectionMultipleModel *rows() const { return m_model; }
    SelectionMultipleList *list() const { return m_list; }
    TrelmoTextInput *searchTextInput() const { return m_search; }
    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *backButton() const { return m_back; }

    void doRestrict();
    void onOkClick();

private:
    void onActivated();
    void onResult(const amf::Ptr<Serveur_Selection_Multiple> &answer);
    void onRestrictResult(const amf::Ptr<Serveur_Selection_Multiple> &answer);
    void onValideResult(const amf::Ptr<Serveur_Reponse> &answer);
    void leave();

    QPointer<QObject> m_fiche;
    amf::Ptr<Serveur_Selection_Multiple_Config> m_config;
    bool m_opened = false;
    bool m_hasSelection = false;
    SelectionMultipleModel *m_model;
    SelectionMultipleList *m_list;
    TrelmoTextInput *m_search;
    QPushButton *m_searchButton;
    QPushButton *m_back;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
