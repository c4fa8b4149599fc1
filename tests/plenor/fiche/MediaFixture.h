/*
 * SetUp() installs a factory that answers with a FakePictureSource and records it in sources, then
 * shows the form's window. The test opens a picture field on the form, finds the fake through
 * source() and emits a photo or a file from it as if the user had supplied one. MediaForm offers
 * only its view and menu button; the other calls of the interface do nothing. The factory is
 * global and captures the fixture, so TearDown() has to put the previous one back.
 */
#pragma once

// What the picture and signature tests share: a form screen on its own
// window, a picture source the test drives in place of the camera, and a
// clean popup slot before and after.

#include "platform/amf/Ptr.h"
#include "components/MessageBox.h"
#include "components/MessageBoxesShown.h"
#include "plenor/fiche/IFicheView.h"
#include "plenor/fiche/PictureSource.h"
#include "platform/ui/View.h"
#include "services/utilities/ZunoPopupManager.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// Runs the event loop until the condition holds, for at most five seconds. ASSERT_TRUE returns
// from the enclosing function on failure, so this can stand only in functions that return void.
#define WAIT_UNTIL(condition) \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 5000)) << #condition

namespace media {

// Photos and files come when the test says so.
class FakePictureSource : public PictureSource
{
public:
    explicit FakePictureSource(QObject *parent, bool camera)
        : PictureSource(parent), camera(camera)
    {}
    bool cameraAvailable() const override { return camera; }
    void capture(QWidget *) override
    {
        // Counted before the throw, so a failed attempt shows in captures as well.
        ++captures;
        if (throwOnCapture)
            throw std::runtime_error("camera busy");
    }
    void browse(QWidget *) override { ++browses; }

    void givePhoto(const QImage &image, const QString &address = QString()) { emit captured(image, address); }
    void giveFile(const QByteArray &bytes) { emit fileChosen(bytes); }

    bool camera;
    bool throwOnCapture = false;
    int captures = 0;
    int browses = 0;
};

// The form as the fields see it: a screen with a menu button.
class MediaForm : public IFicheView
{
public:
    // view is declared before menu and so is built first, which the button needs since it takes
    // the view as its parent.
    MediaForm()
        : view(new ui::View)
        , menu(new QToolButton(view.get()))
    {
        view->setTitle(QStringLiteral("Livraison"));
        view->resize(480, 800);
        view->setActionContent({menu});
    }
    void serverEvent(const amf::Ptr<Client_Composant_Evenement> &, IZunoComponent *) override {}
    void onActionClick(const TraitementEntry &, IZunoComponent *) override {}
    void openSimpleSelectionList(IZunoTextBox *) override {}
    void openMultipleSelectionList(const amf::Ptr<Serveur_Selection_Multiple_Config> &) override {}
    void timedValidate(bool) override {}
    void cancel() override {}
    void close(bool) override {}
    ui::View *formView() override { return view.get(); }
    QWidget *menuButton() const override { return menu; }

    std::unique_ptr<ui::View> view;
    QToolButton *menu;
};

class MediaFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closeBoxes();
        m_before = PictureSource::setFactory([this](QObject *parent) {
            // camera is read when a source is made, so a test has to change it before the field
            // asks for its source. The parent owns the source, and the QPointer in the list turns
            // null once it is deleted.
            auto *source = new FakePictureSource(parent, camera);
            sources.append(source);
            return source;
        });
        form.view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.view.get()));
    }

    void TearDown() override
    {
        ZunoPopupManager::removePopup();
        closeBoxes();
        PictureSource::setFactory(m_before);
    }

    void closeBoxes()
    {
        // Goes through every top-level widget, not just this form's view, so boxes left on another
        // window are disposed of too.
        for (QWidget *top : QApplication::topLevelWidgets())
            messageboxes::disposeAll(top);
    }

    QList<MessageBox *> boxes(const QString &title) const
    {
        QList<MessageBox *> out;
        for (MessageBox *box : messageboxes::shown(form.view.get())) {
            if (box->title() == title)
                out << box;
        }
        return out;
    }

    // A negative index means the source made last. The result is null when none was made or when
    // that source has been deleted; any other index must be below sources.size().
    FakePictureSource *source(int i = -1) const { return sources.isEmpty() ? nullptr : (i < 0 ? sources.last().data() : sources.at(i).data()); }

    static QString outputPath(const QString &name)
    {
        QString folder = qEnvironmentVariable("TRELMO_TEST_OUTPUT");
        if (folder.isEmpty())
            folder = QDir::tempPath();
        const QString path = QDir(folder).filePath(name);
        // name may contain folders, so the parent folder of the full path is created, not just the
        // base folder.
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }

    bool camera = true;
    MediaForm form;
    QList<QPointer<FakePictureSource>> sources;

private:
    PictureSource::Factory m_before;
};

} // namespace media
