#pragma once

#include "events/PictureEvent.h"
#include "views/components/FormCover.h"

#include <QImage>
#include <QList>
#include <QWidget>

class QListView;
class QPushButton;
class QHBoxLayout;
class ListPictureRenderer;
class PictureListModel;

// The popup where the user reviews the pictures of one picture field and
// deletes those not wanted. It covers the form; deletions act at once on
// the field's own list. OK raises "PictureOk".
class PictureView : public QWidget
{
    Q_OBJECT
public:
    explicit PictureView(QWidget *parent = nullptr);

    // Shows `pictures` (the field's own list) over `parent` in the managed
    // popup slot.
    void show(QWidget *parent, QList<QImage> *pictures);

    QListView *imageList() const { return m_imageList; }
    PictureListModel *model() const { return m_model; }
    ListPictureRenderer *renderer() const { return m_renderer; }
    QPushButton *okButton() const { return m_okButton; }
    QList<QImage> *listebmpData() const { return m_listebmpData; }

signals:
    void pictureEvent(const PictureEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onItemClick(const QModelIndex &index);

    QWidget *m_mainGroup;
    QListView *m_imageList;
    PictureListModel *m_model;
    ListPictureRenderer *m_renderer;
    QWidget *m_actionButtons;
    QHBoxLayout *m_actionButtonLayout;
    QPushButton *m_okButton;
    QList<QImage> *m_listebmpData = nullptr;
    FormCover m_cover;
};
