#pragma once

#include "frontal/CarouselEntry.h"
#include "frontal/CarouselService.h"
#include "platform/ui/View.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class CarouselModel;
namespace ui {
class MobileWindow;
}
class QPushButton;
class TileGrid;

// The home screen: a grid of tiles that the server's tile service
// describes, each opening a list, the menu, the statistics or the scanning
// screens. Pushed by the login with its answer (Serveur_Connexion_Result).
// Its close button is the logout.
class AccueilView : public ui::View
{
    Q_OBJECT
public:
    explicit AccueilView(QWidget *parent = nullptr);
    ~AccueilView() override;

    // The tiles on show, by id ("groupeMenuItem" + position in the answer).
    const QHash<QString, CarouselEntry> &dicoMenu() const { return m_dicoMenu; }
    const QStringList &lstDroitMenu() const { return m_lstDroitMenu; }
    CarouselModel *tiles() const { return m_model; }
    TileGrid *grpMenu() const { return m_grid; }
    QPushButton *closeButton() const { return m_closeButton; }
    CarouselService *service() const { return m_service; }

    QColor gradientColorStart() const { return m_gradientStart; }
    QColor gradientColorEnd() const { return m_gradientEnd; }

    // Opens what a tile stands for.
    void launchMenu(const CarouselEntry &entry);
    void onClickGrp(const QString &id);

    // Columns for n tiles: 2 in portrait, ceil(n / 2) in landscape (1 for
    // none).
    static int columnsFor(bool portrait, int tiles);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onActivated();
    void generateMenu();
    void initialise_carousel(const QList<CarouselService::Element> &elements);
    void extractMenu();
    bool isPermitted(const CarouselEntry &entry) const;
    void addTile(const QString &id, const CarouselEntry &entry);
    void orientationEcran();
    void logout();
    void listenToBackKey();

    QHash<QString, CarouselEntry> m_dicoMenu;
    QStringList m_lstDroitMenu;
    QColor m_gradientStart{0xFF, 0xFF, 0xFF};
    QColor m_gradientEnd{0xFF, 0xFF, 0xFF};
    CarouselService *m_service;
    CarouselModel *m_model;
    TileGrid *m_grid;
    QPushButton *m_closeButton;
    bool m_layoutPending = false;
    QPointer<ui::MobileWindow> m_keyWindow;
};
