/*
 * Builds a screen that shows the name of its target and whose back button pops the current view
 * from the navigator, if there is one.
 */
#include "PlaceholderView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderView::PlaceholderView(const QString &target, QWidget *parent)
    : ui::View(parent)
    , m_target(target)
{
    setObjectName(QStringLiteral("PlaceholderView"));
    setTitle(target);

    auto *back = new QPushButton(tr("Retour"));
    back->setObjectName(QStringLiteral("backButton"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (ui::Navigator *nav = navigator())
            nav->popView();
    });
    setNavigationContent({back});

    auto *label = new QLabel(tr("Cet écran n'est pas encore disponible :\n%1").arg(target));
    // The target is put into the text, so plain text keeps any markup in it from being
    // interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

ui::Navigator::ViewFactory PlaceholderView::factory(const QString &target)
{
    // The lambda holds its own copy of target, so it can run after the caller's string is gone.
    return [target] { return static_cast<ui::View *>(new PlaceholderView(target)); };
}
