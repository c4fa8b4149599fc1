#pragma once

#include "platform/ui/View.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

// The device settings: remembering the password, automatic login, position
// sending and its period, and the delay before validated missions are sent.
// Nothing is written before OK but for the wipe of the user's stores and the
// position test's effect on the position service.
class ConfigurationView : public ui::View
{
    Q_OBJECT
public:
    static inline const QString lLastGPS = QStringLiteral("Dernier envoi de position le : ");

    explicit ConfigurationView(QWidget *parent = nullptr);
    ~ConfigurationView() override;

    QCheckBox *savePass() const { return m_savePass; }
    QCheckBox *autoLogin() const { return m_autoLogin; }
    QCheckBox *sendPosition() const { return m_sendPosition; }
    QCheckBox *sendPositionRepeat() const { return m_sendPositionRepeat; }
    QSlider *HSrepeatTime() const { return m_repeatTime; }
    QSlider *HSFlashageSendingTime() const { return m_flashageSendingTime; }
    QLabel *idLastGPS() const { return m_lastGPS; }
    QGroupBox *FlashageColis() const { return m_flashageColis; }
    QCheckBox *hideMissionsToDo() const { return m_hideMissionsToDo; }
    QLabel *distanceEnvoi() const { return m_distance; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *SOClear() const { return m_clear; }
    QPushButton *geolocTest() const { return m_test; }

    void onOkClick();
    void SOClear_clickHandler();
    void geolocTest_clickHandler();

private:
    void onActivated();
    void leave();
    void showLastSent(const QString &when);
    void info(const QString &title, const QString &text);

    int _distanceEnvoi = 200;

    QCheckBox *m_savePass;
    QCheckBox *m_autoLogin;
    QCheckBox *m_sendPosition;
    QCheckBox *m_sendPositionRepeat;
    QLabel *m_labelRepeat;
    QSlider *m_repeatTime;
    QLabel *m_repeatValue;
    QLabel *m_lastGPS;
    QGroupBox *m_flashageColis;
    QSlider *m_flashageSendingTime;
    QLabel *m_flashageValue;
    QLabel *m_distance;
    QCheckBox *m_hideMissionsToDo;
    QPushButton *m_clear;
    QPushButton *m_test;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_back;
};
