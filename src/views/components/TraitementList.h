#pragma once

#include "TraitementEntry.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QListView;
class QToolButton;
class TraitementListModel;
class TraitementListItemRenderer;

// The action popup: a title, a close picture and one row per entry. It is
// the modal managed popup of ZunoPopupManager while it shows. Choosing a row
// takes it off the screen first, then emits itemClick() with the entry and
// its position; the close picture and the Back key take it off without any
// signal. Make a new one for each opening; it deletes itself once off.
class TraitementList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 420;

    explicit TraitementList(QWidget *parent = nullptr);
    ~TraitementList() override;

    // Shows the entries over parent with the given title ("Traitements" when
    // null), the height kept within 0.8 of the window's height times the
    // screen density ratio.
    void show(QWidget *parent, const QList<TraitementEntry> &entries, const QString &title = QString());

    QString title() const { return m_title; }
    QListView *liste() const { return m_liste; }
    TraitementListModel *model() const { return m_model; }
    QToolButton *closeButton() const { return m_close; }

signals:
    void itemClick(const TraitementEntry &item, int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(const QModelIndex &index);
    int maxHeightFor() const;

    QString m_title = QStringLiteral("Traitements");
    QLabel *m_titleDisplay;
    QToolButton *m_close;
    QListView *m_liste;
    TraitementListModel *m_model;
    TraitementListItemRenderer *m_renderer;
    bool m_chosen = false;
};
