#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/TrelmoTextInput.h"
#include "plenor/fiche/IZunoTextBox.h"
#include "plenor/fiche/ZunoComponentRecords.h"
#include "views/components/TraitementEntry.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class IFicheView;
class IZunoTextBoxFormatter;
class QFrame;
class QToolButton;

// The free-text field: a mandatory marker, a single-line input and an
// action button. It applies the server's case rules and input format, keeps
// decimal fields to a plain number, reports its value when the user leaves
// it if the component asks for that, and opens through its "Actions" popup
// the lookup list, the multiple-selection picker and the field's shortcuts.
class ZunoTextBoxIOS : public QWidget, public ZunoComponentRecords<IZunoTextBox>
{
    Q_OBJECT
public:
    static inline const QString TYPE_TEXT = QStringLiteral("System.String");
    static inline const QString TYPE_NUMBER = QStringLiteral("System.Decimal");
    static inline const QString TYPE_TIME = QStringLiteral("System.Time");
    static inline const QString TYPE_DATE = QStringLiteral("System.DateTime");

    explicit ZunoTextBoxIOS(IFicheView *form, QWidget *parent = nullptr);
    ~ZunoTextBoxIOS() override;

    TrelmoTextInput *textInput() const { return m_textInput; }
    QFrame *obligatoirePath() const { return m_obligatoirePath; }
    QToolButton *buttonAction() const { return m_buttonAction; }
    IZunoTextBoxFormatter *formatter() const { return m_formatter.get(); }
    bool isLaunchingF4orF5() const { return m_launchingF4orF5; }
    // The user has typed in the input since the field was built, whatever
    // the server wrote into it afterwards.
    bool isEditedByUser() const { return m_editedByUser; }

    // The entries of the "Actions" popup, in the order it shows them.
    QList<TraitementEntry> actionEntries() const;
    // What choosing an entry of the popup does.
    void chooseAction(const TraitementEntry &entry);
    // What leaving the input does (also run by the input's focus loss).
    void leaveInput();

    // A decimal text cut to its leading plain number ("" when none).
    static QString cutToNumber(const QString &text);

    // IZunoComponent
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override;
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    // IZunoTextBox
    bool majuscule() const override { return position(0) == QLatin1String("M"); }
    QString text() const override;
    void setText(const QString &text) override;
    bool nomPropre() const override { return position(0) == QLatin1String("P"); }
    QString selection() const override { return position(2); }
    QString selectionMultiple() const override { return position(3); }
    bool isObligatoire() const override { return !position(1).isEmpty(); }
    bool isUnique() const override { return position(1) == QLatin1String("U"); }

private:
    QString type() const;
    QString position(int index) const;
    void showActions();
    void onChanging(TrelmoTextInput::Change *change);
    void onChanged();

    IFicheView *m_form;
    QString m_bufferedValue = QStringLiteral("");
    std::unique_ptr<IZunoTextBoxFormatter> m_formatter;
    // Split on the first query after new properties; none while the
    // properties hold no extended properties.
    mutable std::optional<QStringList> m_positions;
    bool m_launchingF4orF5 = false;
    bool m_editedByUser = false;

    QFrame *m_obligatoirePath;
    TrelmoTextInput *m_textInput;
    QToolButton *m_buttonAction;
};
