/*
 * Collects a signer's name and a drawn signature in a popup laid over the form, and emits both as
 * one picture together with the name. show may replace the form's title, and validate gives the
 * old one back after emitting. The popup does not close itself here: validate only emits the
 * signal. m_cover holds the link to the form, which the event filter uses to follow it and
 * giveTitleBack uses to find it.
 */
#include "views/SignatureView.h"

#include "components/MessageBox.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/TrelmoTextInput.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "lib/ExternalComponents/SignatureCapture.h"
#include "plenor/fiche/ZunoTitle.h"
#include "platform/ui/View.h"
#include "services/utilities/ImageManager.h"
#include "services/utilities/Ressources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Members are built in the order the class declares them, so m_mainGroup, m_grpSig and
// m_actionButtons must be declared before the widgets that take them as parent.
SignatureView::SignatureView(QWidget *parent)
    : QWidget(parent)
    , m_mainGroup(new QWidget(this))
    , m_commentary(new ZunoTitle(m_mainGroup))
    , m_grpSig(new QWidget(m_mainGroup))
    , m_nameSignature(new TrelmoTextInput(m_grpSig))
    , m_sig(new SignatureCapture(m_mainGroup))
    , m_buttonAction(new QToolButton(m_grpSig))
    , m_actionButtons(new QWidget(m_mainGroup))
    , m_actionButtonLayout(new QHBoxLayout(m_actionButtons))
    , m_okButton(new QPushButton(QStringLiteral("OK"), m_actionButtons))
{
    FormCover::paint(this, Qt::white);

    m_nameSignature->setPlaceholderText(QStringLiteral("Nom du signataire"));
    m_buttonAction->setIcon(Ressources::icon_erase.icon());
    m_buttonAction->setIconSize(QSize(40, 40));
    m_buttonAction->setMinimumSize(60, 60);
    m_buttonAction->setAutoRaise(true);
    m_buttonAction->setToolTip(QStringLiteral("Effacer"));
    connect(m_buttonAction, &QToolButton::clicked, m_sig, &SignatureCapture::clear);

    auto *row = new QHBoxLayout(m_grpSig);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(m_nameSignature, 1);
    row->addWidget(m_buttonAction);

    FormCover::fillOkBar(m_actionButtonLayout, m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &SignatureView::validate);

    auto *body = new QVBoxLayout(m_mainGroup);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(6);
    body->addWidget(m_commentary);
    body->addWidget(m_grpSig);
    auto *pad = new QHBoxLayout;
    pad->setContentsMargins(8, 0, 8, 0);
    pad->addWidget(m_sig);
    body->addLayout(pad, 1);
    body->addWidget(m_actionButtons);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_mainGroup);
}

void SignatureView::show(QWidget *parent, const QString &title)
{
    // A null title leaves the form's own title alone, while an empty but non-null one replaces it.
    if (auto *form = qobject_cast<ui::View *>(parent); form && !title.isNull()) {
        if (!m_titleReplaced)
            m_oldTitre = form->title();
        // The old title is saved only on the first replacement. If show runs twice with
        // "Signature" over a form titled "Fiche", the second run does not save "Signature" as the
        // title to restore.
        m_titleReplaced = true;
        form->setTitle(title);
    }
    m_cover.show(this, parent);

    // Drawn into the picture as it shows: no frame, white all over.
    m_nameSignature->setFrame(false);
    QPalette name = m_nameSignature->palette();
    name.setColor(QPalette::Base, Qt::white);
    name.setColor(QPalette::Window, Qt::white);
    m_nameSignature->setPalette(name);

    auto header = RemoteObjectFactory::serveur_propriete();
    header->visible = true;
    header->libelle = title;
    m_commentary->setProperties(header);
}

bool SignatureView::eventFilter(QObject *watched, QEvent *event)
{
    // The popup is refitted when the form moves, and the event is then passed on, not consumed.
    if (m_cover.formMoved(watched, event))
        m_cover.fit(this);
    return QWidget::eventFilter(watched, event);
}

void SignatureView::giveTitleBack()
{
    if (!m_titleReplaced)
        return;
    // Cleared even when the form is gone, so the next show saves a fresh title.
    m_titleReplaced = false;
    if (auto *form = qobject_cast<ui::View *>(m_cover.form.data()))
        form->setTitle(m_oldTitre);
}

void SignatureView::validate()
{
    const QString name = m_nameSignature->text();
    // When mandatory, both the name and at least one drawn point are needed. Otherwise either may
    // be missing, and an empty drawing is still sent.
    if (IsMandatory && (name.isEmpty() || !m_sig->hasPoint())) {
        MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_ALERT, QStringLiteral("Attention"), MANDATORY_TEXT);
        return;
    }
    // An empty name field is left out of the picture, since it would show its placeholder text
    // there.
    ImageManager stack;
    if (!name.isEmpty())
        stack.concatDisplayObject(m_nameSignature);
    stack.concatBitMap(m_sig->drawSurface());
    m_signatures = stack.imgBitMap();
    emit signatureEvent(SignatureEvent(SignatureEvent::SIGNATUREVALIDATE, m_signatures, name));
    giveTitleBack();
}
