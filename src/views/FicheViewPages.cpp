// Pages, captions and mandatory checks of the record form.
#include "platform/amf/Ptr.h"
#include "views/FicheView.h"

#include "components/MessageBox.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/IZunoPictureComponent.h"
#include "plenor/fiche/ZunoLabel.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "plenor/fiche/ZunoRichTextBox.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "plenor/fiche/ZunoTitle.h"
#include "services/utilities/Ressources.h"
#include "views/layout/FicheLayout.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

const QString CAPTION_PREFIX = QStringLiteral("L-");
const QString MANDATORY_TEXT = QStringLiteral("La zone de saisie est obligatoire !");

bool isVisibleByProperties(const IZunoComponent *field)
{
    const auto properties = field ? field->properties() : nullptr;
    return properties && properties->visible;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

void FicheView::chargePagination(const amf::Ptr<Serveur_Fiche_Content> &content)
{
    int counter = 0;
    if (content && content->proprietes) {
        for (const amf::Value &item : content->proprietes->dense) {
            const auto property = item.as<Serveur_Propriete>();
            if (!property || property->champ == m_idOk || property->champ == m_idCancel)
                continue;
            IZunoComponent *field = m_components.value(property->champ);
            if (!field)
                continue;
            auto *title = dynamic_cast<ZunoTitle *>(field);
            if (title && title->isGroupe()) {
                ++counter;
                m_listPageMarkups << title;
            }
            m_componentsInPage.insert(property->champ, counter);
        }
    }
    // A caption lies on its field's page, wherever its property stands.
    for (auto it = m_components.cbegin(); it != m_components.cend(); ++it) {
        if (!it.key().startsWith(CAPTION_PREFIX) || !dynamic_cast<ZunoLabel *>(it.value()))
            continue;
        const QString fieldId = it.key().mid(CAPTION_PREFIX.size());
        if (!m_components.contains(fieldId))
            continue;
        if (m_componentsInPage.contains(fieldId))
            m_componentsInPage.insert(it.key(), m_componentsInPage.value(fieldId));
        else
            m_componentsInPage.remove(it.key());
    }
    const int pages = counter == 0 ? 1 : counter;
    m_hasPages = pages > 1;
    m_lastPageDispo = pages;
    managePagination(true);
}

bool FicheView::isGroupVisible(int page) const
{
    if (page < 1 || page > m_listPageMarkups.size())
        return true;
    return isVisibleByProperties(m_listPageMarkups.at(page - 1));
}

void FicheView::managePagination(bool recount)
{
    if (recount) {
        for (int i = int(m_listPageMarkups.size()) - 1; i >= 0; --i) {
            if (isVisibleByProperties(m_listPageMarkups.at(i))) {
                m_lastPageDispo = i + 1;
                break;
            }
        }
    }
    m_hasPages = m_lastPageDispo > 1;
    m_currentPage = qBound(1, m_currentPage, m_lastPageDispo);
    m_firstPage = m_currentPage == 1;
    m_lastPage = m_currentPage == m_lastPageDispo;
    m_precBlock->setVisible(m_hasPages && !m_firstPage);
    m_nextBlock->setVisible(m_hasPages && !m_lastPage);
    applyOkVisibility();
}

void FicheView::repositionLabels()
{
    for (auto it = m_components.cbegin(); it != m_components.cend(); ++it) {
        if (!it.key().startsWith(CAPTION_PREFIX))
            continue;
        auto *caption = dynamic_cast<ZunoLabel *>(it.value());
        IZunoComponent *field = m_components.value(it.key().mid(CAPTION_PREFIX.size()));
        if (!caption || !field)
            continue;
        caption->setIsVisible(!field->widget()->isHidden());
        const int fieldIndex = m_contentLayout->indexOf(field->widget());
        const int captionIndex = m_contentLayout->indexOf(caption);
        if (fieldIndex >= 0 && captionIndex > fieldIndex)
            m_contentLayout->insertWidget(fieldIndex, caption);
    }
}

void FicheView::chargePage()
{
    for (auto it = m_components.cbegin(); it != m_components.cend(); ++it) {
        if (it.key() == m_idOk || it.key() == m_idCancel)
            continue;
        const int page = m_componentsInPage.value(it.key(), -1);
        bool shown = false;
        if (page == 0 || page == m_currentPage) {
            IZunoComponent *owner = it.value();
            if (it.key().startsWith(CAPTION_PREFIX) && dynamic_cast<ZunoLabel *>(it.value())) {
                if (IZunoComponent *field = m_components.value(it.key().mid(CAPTION_PREFIX.size())))
                    owner = field;
            }
            shown = isVisibleByProperties(owner);
        }
        it.value()->setIsVisible(shown);
    }
}

void FicheView::nextPage()
{
    if (!checkMandatoryFields())
        return;
    ++m_currentPage;
    while (m_currentPage < m_lastPageDispo && !isGroupVisible(m_currentPage))
        ++m_currentPage;
    m_scroller->verticalScrollBar()->setValue(0);
    managePagination(false);
    chargePage();
}

void FicheView::previousPage()
{
    --m_currentPage;
    while (m_currentPage > 1 && !isGroupVisible(m_currentPage))
        --m_currentPage;
    m_scroller->verticalScrollBar()->setValue(0);
    managePagination(false);
    chargePage();
}

void FicheView::warnMandatory(const QString &text, QWidget *focus)
{
    MessageBox *box = MessageBox::show(this, MessageBox::MB_OK, Ressources::IC_ALERT, QStringLiteral("Attention"), text);
    if (!focus)
        return;
    // While the box is up the layer keeps the focus on it: the field takes
    // it once the box is off, so that the next keys land in the field.
    QPointer<QWidget> target(focus);
    connect(box, &MessageBox::messageBoxEvent, this, [this, target] {
        QTimer::singleShot(0, this, [this, target] {
            if (!target || !target->isVisible())
                return;
            m_scroller->ensureWidgetVisible(target);
            target->setFocus(Qt::OtherFocusReason);
        });
    });
}

bool FicheView::checkMandatoryFields()
{
    for (const QString &id : std::as_const(m_fieldOrder)) {
        const int page = m_componentsInPage.value(id, -1);
        if (page != 0 && page != m_currentPage)
            continue;
        IZunoComponent *field = m_components.value(id);
        if (!field)
            continue;
        QWidget *widget = field->widget();
        if (auto *textBox = dynamic_cast<ZunoTextBoxIOS *>(field)) {
            // A field the user typed in passes even when the server's answer
            // wrote the value back: else the page could never be left.
            if (textBox->isObligatoire() && textBox->textInput()->isEnabled() && !widget->isHidden()
                && (isBlank(textBox->text()) || !(textBox->isModified() || textBox->isEditedByUser()))) {
                warnMandatory(MANDATORY_TEXT, textBox->textInput());
                return false;
            }
        } else if (auto *richText = dynamic_cast<ZunoRichTextBox *>(field)) {
            if (richText->isObligatoire() && richText->isEnabled() && !widget->isHidden()
                && (isBlank(richText->text()) || !richText->isModified())) {
                warnMandatory(MANDATORY_TEXT, richText);
                return false;
            }
        } else if (auto *picture = dynamic_cast<IZunoPictureComponent *>(field)) {
            // A picture the server hides could never be filled: it passes.
            if (!picture->isObligatoire() || field->isModified() || !isVisibleByProperties(field))
                continue;
            const auto *button = dynamic_cast<ZunoPictureButton *>(field);
            warnMandatory(button ? QStringLiteral("La zone '") + button->caption() + QStringLiteral("' est obligatoire !")
                                 : QStringLiteral("Le signataire et la signature sont obligatoires !"),
                          nullptr);
            return false;
        }
    }
    return true;
}

bool FicheView::checkValidationFields()
{
    for (const QString &id : std::as_const(m_fieldOrder)) {
        auto *textBox = dynamic_cast<ZunoTextBoxIOS *>(m_components.value(id));
        if (!textBox || !textBox->isObligatoire() || !textBox->textInput()->isEnabled() || textBox->isHidden())
            continue;
        if (isBlank(textBox->text())) {
            warnMandatory(MANDATORY_TEXT, textBox->textInput());
            return false;
        }
    }
    return true;
}
