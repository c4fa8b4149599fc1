#pragma once

#include <QListView>

class CarouselItemRenderer;
class QVariantAnimation;

// The home screen's tile area: the tiles in rows of a requested number of
// columns, each cell an equal share of the width. A tap on a tile reports its
// id.
class TileGrid : public QListView
{
    Q_OBJECT
public:
    explicit TileGrid(QWidget *parent = nullptr);
    ~TileGrid() override;

    void setColumnCount(int columns);
    int columnCount() const { return m_columns; }

    CarouselItemRenderer *renderer() const { return m_renderer; }

    // The scale effect: restarted from 1 down to 0.95.
    void playScaleEffect();
    bool isScaleEffectRunning() const;

signals:
    void tileClicked(const QString &id);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateGrid();

    CarouselItemRenderer *m_renderer;
    QVariantAnimation *m_scaleEffect;
    int m_columns = 2;
};
