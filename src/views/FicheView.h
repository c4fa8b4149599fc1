#pragma once

#include "plenor/fiche/IFicheView.h"
#include "views/SelectionMultipleOwner.h"
#include "platform/amf/Value.h"
#include "platform/ui/View.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

#include "views/components/TraitementEntry.h"

class QAction;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QWidget;
class Client_Fiche_Config;
class Client_Fiche_Evenement;
class Client_Suivi_Traitement;
class FicheLayout;
class FichePictureJoin;
class IZunoComponent;
class IZunoPictureComponent;
class Serveur_Fiche_Content;
class Serveur_Reponse;
class Serveur_Suivi_Content;
class ZunoTitle;

namespace remoting {
struct Fault;
}

// The record form screen. Pushed with a FicheOpenRequest (a QVariantMap:
// ficheConfig, isRecherche, trt, parentSProg, parentSMod, searchCallBack,
// updateCallBack, ficheContent), it asks the server for the form unless it
// was pushed with one, builds one field per server component, pages long
// forms at their group titles, sends the fields' events and obeys the
// answers' properties, values and commands. OK validates after a short delay
// and hands the list its changed rows; the form also opens child forms,
// lookup lists, the multiple-selection picker and its processes.
class FicheView : public ui::View, public IFicheView, public SelectionMultipleOwner
{
    Q_OBJECT
public:
    static inline const QString LOADING_TITLE = QStringLiteral("Chargement...");
    // Between the OK press and the validation.
    static constexpr int VALIDATION_DELAY_MS = 200;

    explicit FicheView(QWidget *parent = nullptr);
    ~FicheView() override;

    // IFicheView
    void serverEvent(const amf::Ptr<Client_Composant_Evenement> &event,
                     IZunoComponent *field = nullptr) override;
    void onActionClick(const TraitementEntry &entry, IZunoComponent *field) override;
    void openSimpleSelectionList(IZunoTextBox *textBox) override;
    void openMultipleSelectionList(const amf::Ptr<Serveur_Selection_Multiple_Config> &config) override;
    void timedValidate(bool closing = false) override;
    void cancel() override;
    void close(bool noEvent = false) override;
    ui::View *formView() override { return this; }
    QWidget *menuButton() const override;

    void wait(bool show);
    // Applies a content's properties and values to the fields the form has.
    void onUpdate(const amf::Ptr<Serveur_Fiche_Content> &content) override;
    void interpreteCommandes(const amf::ArrayPtr &commandes);
    QVariant createReturnObject() override;

    // The end of the OK delay: runs the validation with the closing flag held.
    void onVal();
    // Sends the validation at once (no delay, no check of `validating`).
    void validate(bool closing);
    // The events of the modified fields; false when the validation check
    // refused them (nothing is then sent).
    bool collectChanges(QList<amf::Ptr<Client_Composant_Evenement>> *events);
    bool isValidating() const { return m_validating; }
    bool isValidationPending() const;

    // Child forms: a "fenetre" command and the processes popup open them.
    void openChildFiche(const QString &program, const QString &model, const QString &state, const QString &recid,
                        const QString &suivi, bool isCommande = false, bool noInterface = false);
    bool childFicheOpenable() const { return m_childFicheOpenable; }
    // The processes popup's entries, made once at the build.
    const QList<TraitementEntry> &trtFiches() const { return m_trtFiches; }
    void openProcesses();
    void onProcessChosen(const TraitementEntry &entry);
    QAction *processesMenuItem() const { return m_processesItem; }

    // The record id the form sends with its events.
    QString recid() const { return m_sRecId; }

    // The fault box text of a server call.
    static QString faultText(const remoting::Fault &fault);

    // The fields by id, and the ids in structure order.
    const QHash<QString, IZunoComponent *> &components() const { return m_components; }
    IZunoComponent *component(const QString &id) const { return m_components.value(id); }
    QStringList fieldOrder() const { return m_fieldOrder; }
    amf::Ptr<Serveur_Fiche_Content> ficheContent() const { return m_content; }

    // Pages.
    int currentPage() const { return m_currentPage; }
    int lastPageDispo() const { return m_lastPageDispo; }
    bool hasPages() const { return m_hasPages; }
    bool firstPage() const { return m_firstPage; }
    bool lastPage() const { return m_lastPage; }
    // The page of a field: 0 on every page, -1 for none.
    int pageOf(const QString &id) const { return m_componentsInPage.value(id, -1); }
    void nextPage();
    void previousPage();
    // The mandatory check of the current page; false when it stops the user.
    bool checkMandatoryFields();
    // The mandatory check of the whole form at validation.
    bool checkValidationFields();
    // The events of the picture and signature fields for a validation whose
    // check has passed, joined as their options say, in structure order
    // (FichePictureJoin gives them field by field).
    QList<amf::Ptr<Client_Composant_Evenement>> pictureEvents() const;

    QWidget *contentPane() const { return m_contentPane; }
    FicheLayout *contentLayout() const { return m_contentLayout; }
    QScrollArea *scroller() const { return m_scroller; }
    QWidget *actionButtons() const { return m_actionButtons; }
    QPushButton *precBlock() const { return m_precBlock; }
    QPushButton *nextBlock() const { return m_nextBlock; }
    QString idOk() const { return m_idOk; }
    QString idCancel() const { return m_idCancel; }
    bool isClosed() const { return m_closed; }
    bool closeCanceled() const { return m_closeCanceled; }

    // The program of the opener as the events carry it: ".w" appended unless
    // it holds ".w" (any case) somewhere already.
    static QString withProgramSuffix(const QString &program);

private:
    void onActivated();
    void readRequest();
    void onFicheReponse(const amf::Ptr<Serveur_Reponse> &reponse);
    void build();
    void chargeStructure();
    void chargeProprietes(const amf::Ptr<Serveur_Fiche_Content> &content);
    void chargeDonnees(const amf::Ptr<Serveur_Fiche_Content> &content);
    void placeFormButton(IZunoComponent *field);
    void applyOkVisibility();

    // Pages and captions.
    void chargePagination(const amf::Ptr<Serveur_Fiche_Content> &content);
    void managePagination(bool recount);
    void repositionLabels();
    void chargePage();
    bool isGroupVisible(int page) const;
    void warnMandatory(const QString &text, QWidget *focus);

    // Events and commands.
    amf::Ptr<Client_Fiche_Evenement> newFormEvent(bool withSource, bool requestModel = false) const;
    void send(const amf::Ptr<Client_Fiche_Evenement> &event);
    void onReponse(const amf::Ptr<Serveur_Reponse> &reponse, const QString &champ);
    void onErrorFiche(const remoting::Fault &fault);
    void commandReponse(const QVariant &answer, const QVariant &wanted, const QString &code);
    bool isOwnMessage(const amf::Value &command) const;
    void sendCancelEvent();
    void leave();
    // The commands of an answer without the form's own messages, which the
    // form shows itself.
    amf::ArrayPtr othersThanOwnMessages(const amf::ArrayPtr &commandes) const;

    // Validation and return.
    void onValide(const amf::Ptr<Serveur_Reponse> &reponse);
    // The part of a validation answer that reaches the list that opened the
    // form, also once the form has left.
    static void runListCallbacks(const amf::Ptr<Serveur_Reponse> &reponse, const QVariant &searchCallBack,
                                 const QVariant &updateCallBack, bool isRecherche);
    // Picture and signature fields at validation: the joining is prepared
    // once, then each field appends its events.
    void preparePictureSending();
    void appendPictureEvents(IZunoComponent *field, IZunoPictureComponent *picture,
                             QList<amf::Ptr<Client_Composant_Evenement>> *events);
    // The form is still in its navigator's stack (not popped).
    bool onStack() const;

    // Child forms and lookups.
    void onChildOpened(const amf::Ptr<Serveur_Reponse> &reponse,
                       const amf::Ptr<Client_Fiche_Config> &config, bool noInterface);
    void takeReturnedObject();
    void makeProcessEntries();

    // The request.
    amf::Ptr<Client_Fiche_Config> m_ficheConfig;
    QString m_sProg, m_sMod, m_sEtat, m_sRecId;
    QString m_parentSProg, m_parentSMod;
    bool m_isRecherche = false;
    amf::Ptr<Client_Suivi_Traitement> m_trt;
    QVariant m_searchCallBack, m_updateCallBack;

    amf::Ptr<Serveur_Fiche_Content> m_content;
    QHash<QString, IZunoComponent *> m_components;
    QStringList m_fieldOrder;
    QString m_idOk, m_idCancel;
    bool m_hasImgToSend = false;
    // The joining of pictures and signatures for the validation under way.
    std::unique_ptr<FichePictureJoin> m_pictureJoin;
    bool m_built = false;
    bool m_waiting = false;

    QHash<QString, int> m_componentsInPage;
    QList<ZunoTitle *> m_listPageMarkups;
    int m_currentPage = 1;
    int m_lastPageDispo = 1;
    bool m_hasPages = false;
    bool m_firstPage = true;
    bool m_lastPage = true;

    bool m_validating = false;
    bool m_tmp = false;
    bool m_closingValidation = false;
    QTimer *m_validateTimer;
    bool m_closeCanceled = false;
    bool m_closed = false;
    amf::Ptr<Serveur_Suivi_Content> m_suiviReturn;

    bool m_childFicheOpenable = true;
    QString m_currentTextBox; // id of the text box whose lookup list is open
    QList<TraitementEntry> m_trtFiches;
    QAction *m_processesItem;

    QToolButton *m_menuButton;
    QScrollArea *m_scroller;
    QWidget *m_contentPane;
    FicheLayout *m_contentLayout;
    QWidget *m_actionButtons;
    QPushButton *m_precBlock;
    QPushButton *m_nextBlock;
};
