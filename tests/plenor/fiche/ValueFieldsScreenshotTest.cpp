// Renders a form screen holding every value field, and each selector open
// over it, to PNG files under $TRELMO_TEST_OUTPUT/forms, for people to look
// at.
#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "platform/ui/MobileWindow.h"
#include "platform/ui/Navigator.h"
#include "plenor/fiche/IFicheView.h"
#include "platform/ui/TouchScroll.h"
#include "plenor/fiche/ZunoColorChooser.h"
#include "plenor/fiche/ZunoComboBox.h"
#include "plenor/fiche/ZunoComponentKinds.h"
#include "plenor/fiche/ZunoDate.h"
#include "plenor/fiche/ZunoTime.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/components/TraitementEntry.h"
#include "views/components/skins/TrelmoButtonSkin.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "support/Screenshot.h"

namespace {

// Settles in one place the folder that save() writes this suite's pictures to.
QString outputDir()
{
    return screenshot::outputDir(QStringLiteral("forms"));
}

void save(QWidget &window, const QString &name)
{
    screenshot::save(window, outputDir(), name);
}

bool shows(QWidget &window, const QString &text)
{
    return screenshot::shownTexts(window).contains(text);
}

// A form screen as far as its fields go: captions above fields, scrolled.
class DemoForm : public ui::View, public IFicheView
{
public:
    // Builds the whole form at once. The order of the add() calls fixes the indices the tests use:
    // 0 is the combo box, 1 the date, 2 the time and 6 the colour. A field inserted before one of
    // these shifts it, and fieldAt() then asks for the wrong class.
    DemoForm()
    {
        setTitle(QStringLiteral("Commande 2024-0157"));
        auto *scroll = m_scroll = new QScrollArea(this);
        // The content follows the width of the viewport. With the horizontal bar switched off,
        // content of a fixed larger width would be cut at the right with no way to reach it.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ui::TouchScroll::enable(scroll); // as the form screen scrolls
        // Made without a parent because setWidget() takes ownership. The layout is installed
        // before that call, as QScrollArea requires, while the fields come later through m_column.
        auto *content = new QWidget;
        m_column = new QVBoxLayout(content);
        m_column->setContentsMargins(16, 12, 16, 12);
        m_column->setSpacing(6);
        scroll->setWidget(content);
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);

        // The choices alternate caption and code, so six entries make three choices. The value
        // names a code, here written in another case than MAR.
        add("ComboBox", "", "Transporteur", "Dupuis,DUP,Martin,MAR,Lefèvre,LEF", "", "mar");
        // The object is a plain TextBox; its type turns it into a date field, which DateSelector
        // relies on when it casts field 1 to ZunoDate. The next line does the same for the time.
        add("TextBox", "System.DateTime", "Date d'enlèvement", "", "", "14/03/2024");
        add("TextBox", "System.Time", "Heure d'enlèvement", "", "", "0830", "HH:MM");
        add("RadioButton", "", "Priorité", "Normale,N,Urgente,U", "", "N");
        add("RadioButton", "", "Type de quai", "Latéral,L,Arrière,A,Hayon,H", "V", "A");
        add("CheckBox", "", "Rendez-vous confirmé", "", "", "true");
        add("Color", "", "Couleur du marquage", "", "", "2067276");
        add("ListBox", "", "Options", "Hayon,HAY,Sangles,SAN,Bâche,BAC,Frigo,FRI", "", "HAY,BAC");
        add("ListBox", "", "Documents joints", "Bon de livraison,BL,Facture,FAC", "x,y,z,OUTIL_DOCS", "");
        // Takes up spare height below the last field, so that the fields stay packed at the top
        // instead of spreading out.
        m_column->addStretch(1);
    }

    // The index counts from 0 and must exist, since at() does not accept one outside the list.
    IZunoComponent *field(int i) const { return m_fields.at(i); }
    QScrollArea *scroll() const { return m_scroll; }

    // The handlers a field can call on its form are left empty, as the pictures depend on no
    // reaction to them. Only formView() gives something back: the form is its own view.
    void serverEvent(const amf::Ptr<Client_Composant_Evenement> &, IZunoComponent *) override {}
    void onActionClick(const TraitementEntry &, IZunoComponent *) override {}
    void openSimpleSelectionList(IZunoTextBox *) override {}
    void openMultipleSelectionList(const amf::Ptr<Serveur_Selection_Multiple_Config> &) override {}
    void timedValidate(bool) override {}
    void cancel() override {}
    void close(bool) override {}
    ui::View *formView() override { return this; }
    QWidget *menuButton() const override { return nullptr; }

private:
    // Creates one field and feeds it in steps: component and id, place in the layout, properties,
    // then the value. It returns void because ASSERT_NE can't be used in a constructor or in a
    // function with a result.
    void add(const char *objet, const char *type, const char *label, const char *choices, const char *extended,
             const char *valeur, const char *format = "")
    {
        // Ids count from 1 while field() counts from 0: the combo box is field 0 with id "1". The
        // list grows only at the end of add(), so its size is still the number of earlier fields
        // here.
        const QString id = QString::number(m_fields.size() + 1);
        IZunoComponent *f = ZunoComponentKinds::create(
            ZunoComponentSpec{QLatin1String(objet), QLatin1String(type), {QString::fromUtf8(extended)}}, this);
        // A failure leaves add() only; the constructor goes on with the next field, and later
        // fields then sit one index lower.
        ASSERT_NE(f, nullptr);
        auto composant = amf::make<Serveur_Composant>();
        composant->champ = id;
        composant->objet = QLatin1String(objet);
        composant->type = QLatin1String(type);
        f->setComposant(composant);
        f->setComposantId(id);
        // A check box gets no caption above it; its label reaches it only through libelle below.
        if (qstrcmp(objet, "CheckBox") != 0) {
            auto *caption = new QLabel(QString::fromUtf8(label));
            QFont bold = caption->font();
            bold.setBold(true);
            caption->setFont(bold);
            m_column->addWidget(caption);
        }
        // The layout hands the widget to the scrolled content as its parent, so m_fields holds
        // plain pointers and deletes nothing.
        m_column->addWidget(f->widget());
        auto p = amf::make<Serveur_Propriete>();
        p->champ = id;
        p->libelle = QString::fromUtf8(label);
        // The property's valeur carries the list of choices. The field's current value travels in
        // the valeur of the separate Serveur_Fiche_Donnee further down.
        p->valeur = QString::fromUtf8(choices);
        p->proprietesEtendues = QString::fromUtf8(extended);
        p->format = QLatin1String(format);
        p->visible = true;
        p->actif = true;
        f->setProperties(p);
        auto d = amf::make<Serveur_Fiche_Donnee>();
        d->champ = id;
        d->valeur = QString::fromUtf8(valeur);
        f->setDonnee(d);
        m_fields.append(f);
    }

    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
    QList<IZunoComponent *> m_fields;
};

class ValueFieldsScreenshotTest : public ::testing::Test
{
protected:
    // Runs once, before the first window of the suite is made. QApplication takes ownership of the
    // style, so it is not deleted here.
    static void SetUpTestSuite() { QApplication::setStyle(new TrelmoButtonSkin); }

    void SetUp() override
    {
        // The navigator is given a factory, not a view; the factory also keeps the pointer in
        // form, which is how the tests reach the fields.
        window.navigator()->pushView([this] {
            form = new DemoForm;
            return form;
        });
        window.show();
        // Scroll ranges and sizes are settled only once the window is on screen. A fatal failure
        // here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        // The selector tests end with their popup open, so it is taken off here, while window
        // still exists.
        ZunoPopupManager::removePopup();
        // Objects passed to deleteLater() wait for an event loop to regain control, and none runs
        // between tests. Delivering these events by hand destroys them before the fixture goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Casts across from the interface to the concrete field. The result is null when the field at
    // that index is of another class, so the index has to fit the order in DemoForm.
    template<class Field>
    Field *fieldAt(int i) const
    {
        return dynamic_cast<Field *>(form->field(i));
    }

    ui::MobileWindow window;
    DemoForm *form = nullptr;
};

} // namespace

TEST_F(ValueFieldsScreenshotTest, FormWithEveryValueField)
{
    save(window, QStringLiteral("value-fields.png"));
    EXPECT_TRUE(shows(window, QStringLiteral("Commande 2024-0157")));
    EXPECT_TRUE(shows(window, QStringLiteral("Transporteur")));
    QScrollBar *bar = form->scroll()->verticalScrollBar();
    // Jumps to the end of the form for the second picture, so that the last fields can be seen as
    // well.
    bar->setValue(bar->maximum());
    save(window, QStringLiteral("value-fields-end.png"));
    EXPECT_TRUE(shows(window, QStringLiteral("Documents joints")));
}

TEST_F(ValueFieldsScreenshotTest, ComboBoxSelector)
{
    fieldAt<ZunoComboBox>(0)->openSelector();
    // Fatal, because without a popup the picture would show the bare form under the selector's
    // name.
    ASSERT_NE(ZunoPopupManager::currentPopup(), nullptr);
    save(window, QStringLiteral("selector-combo-box.png"));
    EXPECT_TRUE(shows(window, QString::fromUtf8("Sélection")));
}

TEST_F(ValueFieldsScreenshotTest, DateSelector)
{
    fieldAt<ZunoDate>(1)->openSelector();
    ASSERT_NE(ZunoPopupManager::currentPopup(), nullptr);
    save(window, QStringLiteral("selector-date.png"));
    EXPECT_TRUE(shows(window, QString::fromUtf8("Choix date")));
}

TEST_F(ValueFieldsScreenshotTest, TimeSelector)
{
    fieldAt<ZunoTime>(2)->openSelector();
    ASSERT_NE(ZunoPopupManager::currentPopup(), nullptr);
    save(window, QStringLiteral("selector-time.png"));
    EXPECT_TRUE(shows(window, QString::fromUtf8("Choix Heure")));
}

TEST_F(ValueFieldsScreenshotTest, ColourPicker)
{
    // Index 6, because two radio groups and a check box stand between the time field and the
    // colour.
    fieldAt<ZunoColorChooser>(6)->openPicker();
    ASSERT_NE(ZunoPopupManager::currentPopup(), nullptr);
    save(window, QStringLiteral("selector-colour.png"));
    EXPECT_TRUE(shows(window, QString::fromUtf8("Choix couleur")));
}
