// The file chooser of a device without camera: French, in the phone's
// window, opened on the pictures folder, and its file's bytes handed on.
#include "plenor/fiche/CameraPictureSource.h"

#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// HOME and the XDG config folder point at a folder of the test's own, and
// come back as they were.
class ScopedHome
{
public:
    // The old values are read in the initialisers, before the body overwrites them. A variable
    // that is unset and one that is empty both read as an empty array, so a flag records whether
    // the config folder was set.
    explicit ScopedHome(const QString &home)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")), m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    }
    // A config folder that was not set before is removed again, since an empty value would leave
    // the variable defined.
    ~ScopedHome()
    {
        qputenv("HOME", m_home);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    QByteArray m_home;
    QByteArray m_config;
    bool m_hadConfig;
};

// The path for a picture the test leaves behind: in the folder the environment names, or else in
// the temporary one. The folder is created when it does not exist.
QString outputPath(const QString &name)
{
    QString folder = qEnvironmentVariable("TRELMO_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

// Button and menu texts carry an & before their shortcut letter: "&Ouvrir" becomes "Ouvrir".
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Holds the French translator and a window of a phone's size, both made anew for each test.
// TearDown also runs after a SetUp that failed halfway, so it must cope with either pointer being
// null.
class CameraPictureSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before any widget exists, so that dialogs built later pick up French texts.
        translator = ui::QtTranslations::install(QLocale(QLocale::French, QLocale::France));
        ASSERT_TRUE(translator) << "Qt's French translations are missing";
        window = std::make_unique<QWidget>();
        window->resize(480, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The window goes first and takes its child dialogs along. Objects waiting for deleteLater
        // are then deleted by hand, as no event loop runs here to do it, and the translator is
        // removed and deleted last.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // Looks again at each poll, because the chooser may be created or shown some time after
    // browse() returns. Null after five seconds without a visible one.
    QFileDialog *shownChooser() const
    {
        QFileDialog *found = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            found = window->findChild<QFileDialog *>();
            return found && found->isVisible();
        }, 5000);
        return shown ? found : nullptr;
    }

    QTranslator *translator = nullptr;
    std::unique_ptr<QWidget> window;
};

TEST_F(CameraPictureSourceTest, ChooserFitsTheWindowSpeaksFrenchAndHandsTheFileOn)
{
    struct Case
    {
        const char *name;
        bool picturesFolder;
    };
    const Case cases[] = {{"pictures folder", true}, {"home only", false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        // Set before browse() looks for its start folder, and declared after the temporary folder,
        // so the environment is restored before that folder is deleted.
        ScopedHome scoped(home.path());
        // Without a Pictures folder the chooser is expected to open on the home folder itself.
        const QString start = k.picturesFolder ? home.filePath(QStringLiteral("Pictures")) : home.path();
        ASSERT_TRUE(QDir().mkpath(start));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString photo = QDir(start).filePath(QStringLiteral("livraison.jpg"));
        ASSERT_TRUE(image.save(photo, "JPEG"));
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The encoded file is kept, not the image: JPEG loses detail, and what must come out is
        // the same bytes.
        const QByteArray bytes = file.readAll();

        CameraPictureSource source;
        QSignalSpy chosen(&source, &PictureSource::fileChosen);
        source.browse(window.get());
        QFileDialog *chooser = shownChooser();
        ASSERT_TRUE(chooser);
        // Canonical paths resolve symbolic links, so two spellings of one temporary folder compare
        // equal.
        EXPECT_EQ(QDir(chooser->directory()).canonicalPath(), QDir(start).canonicalPath());
        EXPECT_EQ(chooser->nameFilters(), QStringList{QStringLiteral("Images (*.jpg)")});

        // Within the window, every part of it on show.
        EXPECT_LE(chooser->width(), window->width());
        EXPECT_LE(chooser->height(), window->height());
        auto *buttons = chooser->findChild<QDialogButtonBox *>();
        ASSERT_TRUE(buttons);
        QPushButton *open = buttons->button(QDialogButtonBox::Open);
        QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
        ASSERT_TRUE(open && cancel);
        for (QPushButton *b : {open, cancel}) {
            EXPECT_TRUE(b->isVisible());
            // The button's rectangle in the chooser's coordinates, since its own position is
            // relative to its direct parent.
            const QRect area(b->mapTo(chooser, QPoint(0, 0)), b->size());
            EXPECT_TRUE(chooser->rect().contains(area)) << b->text().toStdString();
        }
        EXPECT_EQ(plain(open->text()), QStringLiteral("Ouvrir"));
        EXPECT_EQ(plain(cancel->text()), QStringLiteral("Annuler"));
        // The folder is read in the background: the photo shows once it is.
        auto *files = chooser->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_TRUE(files);
        // Counted under the root index, because the model is a tree of folders and its top level
        // is not the folder on show.
        EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 1; }, 5000));
        if (k.picturesFolder) {
            EXPECT_TRUE(chooser->grab().save(outputPath(QStringLiteral("picture-chooser.png"))));
        }

        // The file's name typed in and Enter: its bytes come out.
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        QTest::keyClicks(name, QStringLiteral("livraison.jpg"));
        // Enter goes where the keyboard is: the completion list when it shows.
        QWidget *completions = name->completer() ? name->completer()->popup() : nullptr;
        // The cast gives both branches of the choice the same type.
        QTest::keyClick(completions && completions->isVisible() ? completions : static_cast<QWidget *>(name),
                        Qt::Key_Return);
        // Asserted, because taking the first entry of an empty spy is not allowed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.size() == 1; }, 5000));
        EXPECT_EQ(chosen.first().first().toByteArray(), bytes);
        EXPECT_FALSE(chooser->isVisible());
    }
}

// Qt's own texts elsewhere are French too: a text field's context menu.
TEST_F(CameraPictureSourceTest, TextFieldMenusAreFrench)
{
    // On the stack although it has a parent: it is destroyed before the window and leaves the
    // window's children then, so it is not deleted twice.
    QLineEdit edit(window.get());
    // The caller owns the menu, which goes before the field it was made from.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // What follows the tab is the key sequence: "&Coller\tCtrl+V" is compared as "Coller".
    for (QAction *a : menu->actions())
        texts << plain(a->text()).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Coller"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Tout sélectionner"))) << texts.join(QLatin1Char('|')).toStdString();
}

} // namespace
