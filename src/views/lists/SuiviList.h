#pragma once

#include <QListView>
#include <QPoint>

class SuiviItemDelegate;
class SuiviTables;

// The rows of a server-defined list (`suiviList`), painted by one delegate.
// A tap on a row raises itemClick with the row; a tap on a map or phone
// picture opens its link instead, on another picture does nothing, and on an
// e-mail cell opens the mail and raises itemClick as well.
class SuiviList : public QListView
{
    Q_OBJECT
public:
    explicit SuiviList(const SuiviTables *tables, QWidget *parent = nullptr);
    ~SuiviList() override;

    SuiviItemDelegate *delegate() const { return m_delegate; }

    // Rows are worked out again (new answer, new rows).
    void invalidateRows();

    // A tap at pos (viewport coordinates), as a release there would do it.
    void tapAt(const QPoint &pos);

signals:
    void itemClick(int row);
    // A link of a row was opened.
    void linkOpened(const QString &url);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    SuiviItemDelegate *m_delegate;
    QPoint m_release;
    int m_width = -1;
};
