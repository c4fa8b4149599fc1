/*
 * Runs the picker as a chain of server calls that share one configuration object. The first
 * activation takes the form and the configuration from the pushed request and asks for the rows; a
 * search sends the same configuration again with a restriction, and OK sends it with the checked
 * value. The first answer sets the title, the columns and the value names, while later ones
 * replace only the rows. The closing answer decides whether the picker stays open or hands new
 * content to the form and leaves.
 */
#include "platform/amf/Ptr.h"
#include "SelectionMultipleView.h"

#include "frontal/TrelmoTextInput.h"
#include "frontal/model/AMFProxy.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Config.h"
#include "frontal/remotevalues/Serveur_Selection_Multiple_Structure.h"
#include "platform/ui/Navigator.h"
#include "services/utilities/Ressources.h"
#include "views/SelectionMultipleOwner.h"
#include "views/SelectionMultipleRequest.h"
#include "views/lists/SelectionMultipleList.h"
#include "views/models/SelectionMultipleModel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SelectionMultipleView::SelectionMultipleView(QWidget *parent)
    : ui::View(parent)
    , m_model(new SelectionMultipleModel(this))
    , m_list(new SelectionMultipleList)
    , m_search(new TrelmoTextInput)
    , m_searchButton(new QPushButton)
    , m_back(new QPushButton(tr("Retour")))
    , m_ok(new QPushButton(tr("OK")))
    , m_cancel(new QPushButton(tr("Annuler")))
{
    setObjectName(QStringLiteral("SelectionMultipleView"));
    // Stands only until the first answer brings a structure with its own title.
    setTitle(QStringLiteral("SelectionMultipleView"));
    m_search->setObjectName(QStringLiteral("searchTextInput"));
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setIcon(Ressources::imgSearch.icon());
    m_searchButton->setIconSize(QSize(32, 32));
    m_searchButton->setMinimumSize(48, 48);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton *b : {m_ok, m_cancel})
        b->setMinimumHeight(48);
    setNavigationContent({m_back});
    setTitleContent({m_search});
    setActionContent({m_searchButton});
    m_list->setPickerModel(m_model);

    auto *buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("actionButtons"));
    auto *buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(12, 0, 12, 12);
    buttonsLayout->addWidget(m_ok);
    buttonsLayout->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    // Searches are made in upper case, and shown so.
    connect(m_search, &TrelmoTextInput::changing, this, [](TrelmoTextInput::Change *change) {
        // Only inserted text is changed, so typing or pasting "dupont" gives "DUPONT"; other
        // changes pass as they are.
        if (change->insertion)
            change->text = change->text.toUpper();
    });
    connect(m_search, &QLineEdit::returnPressed, this, &SelectionMultipleView::doRestrict);
    connect(m_searchButton, &QPushButton::clicked, this, &SelectionMultipleView::doRestrict);
    connect(m_back, &QPushButton::clicked, this, &SelectionMultipleView::leave);
    connect(m_cancel, &QPushButton::clicked, this, &SelectionMultipleView::leave);
    connect(m_ok, &QPushButton::clicked, this, &SelectionMultipleView::onOkClick);
    connect(this, &ui::View::activated, this, &SelectionMultipleView::onActivated);
}

SelectionMultipleView::~SelectionMultipleView() = default;

void SelectionMultipleView::onActivated()
{
    // The view can be activated more than once, and a second opening request would replace the
    // rows the user is working on.
    if (m_opened)
        return;
    // Data of another type gives an empty request, whose null config stops the opening below.
    const auto request = data().value<SelectionMultipleRequest>();
    m_fiche = request.fiche;
    m_config = request.config;
    if (!m_config)
        return;
    // Set only once there is a configuration, so an activation without one does not use up the
    // opening.
    m_opened = true;
    AMFProxy::instance()->selectionMultiple(m_config, true,
                                            {this, [this](const amf::Ptr<Serveur_Selection_Multiple> &a) {
                                                 onResult(a);
                                             }});
}

void SelectionMultipleView::onResult(const amf::Ptr<Serveur_Selection_Multiple> &answer)
{
    // Both the answer and its structure may be null. The title then stays as it is, and the model
    // gets null rows or empty names in their place.
    const auto structure = answer ? answer->Structure() : nullptr;
    if (structure)
        setTitle(structure->titre);
    // From here on doRestrict lets searches through.
    m_hasSelection = true;
    m_model->setFirstAnswer(answer ? answer->donnees : nullptr,
                            SelectionMultipleModel::shownCells(structure ? structure->colonnes : QString()),
                            structure ? structure->valeur : QString(), structure ? structure->valeurSans : QString());
}

void SelectionMultipleView::doRestrict()
{
    if (!m_config)
        return;
    // A search before the first answer would have no structure to keep.
    if (!m_hasSelection)
        return;
    // The restriction stays in the shared configuration, so an emptied search field has to be sent
    // as well: it overwrites the previous text.
    m_config->restriction = m_search->text();
    AMFProxy::instance()->selectionMultiple(m_config, true,
                                            {this, [this](const amf::Ptr<Serveur_Selection_Multiple> &a) {
                                                 onRestrictResult(a);
                                             }});
}

void SelectionMultipleView::onRestrictResult(const amf::Ptr<Serveur_Selection_Multiple> &answer)
{
    // Only the rows are passed on; the columns and value names from the first answer stay in the
    // model.
    m_model->setSearchAnswer(answer ? answer->donnees : nullptr);
}

void SelectionMultipleView::onOkClick()
{
    if (!m_config)
        return;
    m_config->mode = QStringLiteral("fermeture");
    // Read at the click, so the value sent is what is checked at that moment.
    m_config->valeur = m_model->checkedValue();
    AMFProxy::instance()->selectionMultiple_Fermeture(
        m_config, {this, [this](const amf::Ptr<Serveur_Reponse> &a) { onValideResult(a); }});
}

void SelectionMultipleView::onValideResult(const amf::Ptr<Serveur_Reponse> &answer)
{
    // Commands, even none, keep the picker open.
    if (answer && answer->commandes)
        return;
    // A missing answer, or one without form content, closes the picker and leaves the form
    // unchanged.
    if (const auto content = answer ? answer->FicheContent() : nullptr) {
        // The form is held as a QObject, and SelectionMultipleOwner is not one, so the cast has to
        // be dynamic. It gives null when the form has been destroyed meanwhile or does not
        // implement the interface, and the content is then dropped.
        if (auto *owner = dynamic_cast<SelectionMultipleOwner *>(m_fiche.data()))
            owner->onUpdate(content);
    }
    leave();
}

void SelectionMultipleView::leave()
{
    ui::Navigator *nav = navigator();
    // A closing answer can arrive after the user has already gone back. The check keeps it from
    // popping the screen that is active by then.
    if (nav && nav->activeView() == this)
        nav->popView();
}
