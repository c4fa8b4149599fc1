#pragma once

#include "events/SignatureEvent.h"
#include "views/components/FormCover.h"

#include <QImage>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QToolButton;
class SignatureCapture;
class TrelmoTextInput;
class ZunoTitle;

// The popup where a signer writes a name and signs. It covers the form; OK
// builds one picture, the name as shown above the strokes cut to their
// extent, and raises "SignatureValidate" with it.
class SignatureView : public QWidget
{
    Q_OBJECT
public:
    static inline const QString MANDATORY_TEXT = QStringLiteral("Le signataire et la signature sont obligatoires !");

    explicit SignatureView(QWidget *parent = nullptr);

    // Over `parent` (the form) in the managed popup slot; a given title
    // replaces the form's until confirmation.
    void show(QWidget *parent, const QString &title = QString());

    // The name and the strokes are both required.
    bool IsMandatory = false;

    ZunoTitle *commentary() const { return m_commentary; }
    TrelmoTextInput *nameSignature() const { return m_nameSignature; }
    SignatureCapture *sig() const { return m_sig; }
    QToolButton *buttonAction() const { return m_buttonAction; }
    QPushButton *okButton() const { return m_okButton; }
    // The last picture built.
    QImage signatures() const { return m_signatures; }

    // The OK control: checks, builds the picture and raises the event.
    void validate();

signals:
    void signatureEvent(const SignatureEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveTitleBack();

    QWidget *m_mainGroup;
    ZunoTitle *m_commentary;
    QWidget *m_grpSig;
    TrelmoTextInput *m_nameSignature;
    SignatureCapture *m_sig;
    QToolButton *m_buttonAction;
    QWidget *m_actionButtons;
    QHBoxLayout *m_actionButtonLayout;
    QPushButton *m_okButton;
    QImage m_signatures;
    FormCover m_cover;
    QString m_oldTitre;
    bool m_titleReplaced = false;
};
