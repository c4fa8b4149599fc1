#pragma once

#include "ViewModel/ScanColisViewModel.h"

#include <QList>
#include <QString>
#include <QWidget>

class ColisList;
class ColisListModel;
class Colis;
class FlashageConfiguration;
class GenericTitle;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class TrelmoRadioButton;
class TrelmoTextInput;

// The scanning core of the scan screen: the customer box, the counter, one
// button per scan event in rows of four, the event band, the barcode input a
// scanner types into, and the parcels of the selected event (or, in the
// recap, all parcels or those not scanned).
//
// A code ends with Enter, Tab (the input keeps the focus) or the loss of the
// focus, and is processed once; the input is then empty and focused again,
// unless a message box has the focus.
class ScanColis : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxButtonsPerLine = 4;
    static inline const QString BAND_FOREGROUND = QStringLiteral("0x8475AE");
    static inline const QString BAND_ERASE = QStringLiteral("0xFFDEDE");
    static inline const QString BAND_NORMAL = QStringLiteral("0xDEDEDE");
    static inline const QString ERASE_TEXT = QStringLiteral("Flashez le code barre \u00e0 annuler");
    static inline const QString NO_EVENT_TEXT = QStringLiteral("<Ev\u00e8nement>");

    // config: the session's scanning settings when null; the buttons show its
    // events as they are now.
    explicit ScanColis(QWidget *parent = nullptr, const FlashageConfiguration *config = nullptr);
    ~ScanColis() override;

    // Attaches the view model; only the first call counts.
    void InitializeData(const ScanColisViewModelPtr &viewModel);
    // "Display" toggles the recap, "Erase" erase mode; anything else nothing.
    void switchState(const QString &name);
    void setFocusScanner();
    // Processes a code left in the input without Enter or Tab.
    void processTypedCode() { computeBarcode(); }
    void Validate();
    void ResetAll();

    ScanColisViewModelPtr scanColisVM() const { return m_vm; }
    bool isInitialized() const { return bool(m_vm); }
    bool showRecap() const { return m_showRecap; }
    int NbColisScan() const { return m_nbColisScan; }
    int NbColisTotal() const { return m_nbColisTotal; }
    QString bandText() const { return m_bandText; }
    QString bandBackground() const { return m_bandBackground; }

    TrelmoTextInput *tiBarcode() const { return m_tiBarcode; }
    GenericTitle *sgAnomalieCode() const { return m_band; }
    QWidget *grpBtnActions() const { return m_grpBtnActions; }
    QWidget *bcTierInfos() const { return m_bcTierInfos; }
    QCheckBox *idNonScanne() const { return m_idNonScanne; }
    QLabel *counter() const { return m_counter; }
    ColisList *listBarcode() const { return m_list; }
    ColisListModel *listingDataProvider() const { return m_model; }
    // Every slot, hidden ones included, in order.
    const QList<TrelmoRadioButton *> &eventButtons() const { return m_buttons; }

Q_SIGNALS:
    // A code was processed in erase mode (which then ended).
    void scan();
    // The counters changed.
    void countersChanged(int scanned, int total);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createRadioButtonsSet(const FlashageConfiguration *config);
    void computeBarcode();
    void updateInfoText();
    bool filterSelectedAnomalie(const Colis &colis) const;
    void setSelectedRb(TrelmoRadioButton *button);
    void readCounters();
    void refill();
    void refocus();

    ScanColisViewModelPtr m_vm;
    bool m_showRecap = false;
    bool m_computing = false;
    int m_nbColisScan = 0;
    int m_nbColisTotal = 0;
    QString m_bandText;
    QString m_bandBackground;

    QWidget *m_bcTierInfos;
    QLabel *m_tierVoyage;
    QLabel *m_tierNom;
    QLabel *m_tierAdresse;
    QLabel *m_counter;
    QWidget *m_grpBtnActions;
    QVBoxLayout *m_rows;
    QButtonGroup *m_selectedRadioGroup;
    QList<TrelmoRadioButton *> m_buttons;
    GenericTitle *m_band;
    TrelmoTextInput *m_tiBarcode;
    QCheckBox *m_idNonScanne;
    ColisListModel *m_model;
    ColisList *m_list;
};
