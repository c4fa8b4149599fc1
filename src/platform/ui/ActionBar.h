#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

class View;

// The bar above the screens: the active view's navigation content at the
// left, its title (or title content) and its action content at the right.
// Coloured with the palette's Highlight and HighlightedText.
class ActionBar : public QWidget
{
    Q_OBJECT
public:
    explicit ActionBar(QWidget *parent = nullptr);
    ~ActionBar() override;

    View *view() const { return m_view; }
    // Shows the content of view (none for null) and follows its changes.
    void setView(View *view);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void release();
    void updateColours();

    QPointer<View> m_view;
    QPointer<QWidget> m_content;
    bool m_updatingPalette = false;
};

} // namespace ui
