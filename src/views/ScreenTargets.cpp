#include "ScreenTargets.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/View.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Titled as the screen it stands for, with a way back.
class TargetPlaceholder : public ui::View
{
public:
    explicit TargetPlaceholder(const QString &target)
    {
        setObjectName(QStringLiteral("PlaceholderView"));
        setTitle(target);
        auto *back = new QPushButton(QStringLiteral("Retour"));
        back->setObjectName(QStringLiteral("backButton"));
        QObject::connect(back, &QPushButton::clicked, this, [this] {
            if (ui::Navigator *nav = navigator())
                nav->popView();
        });
        setNavigationContent({back});
        auto *label = new QLabel(QStringLiteral("Cet \u00e9cran n'est pas encore disponible :\n") + target);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(label);
    }
};

} // namespace

void ScreenTargets::push(ui::Navigator *navigator, const QString &target, const QVariant &data)
{
    if (navigator)
        navigator->pushView([target] { return static_cast<ui::View *>(new TargetPlaceholder(target)); }, data);
}
