/*
 * Defines the built-in pictures, each tied to a drawing function of the artwork namespace, and
 * finds them by server code. resolve() looks a code up in one table and falls back to
 * icon_unknown; carousel() first reduces an image name to such a code. The stylesheet and the
 * colours read from it are function-local statics: css() calls styleManager(), so the first call
 * of either loads the sheet. pictures() returns the constants as a list that is kept by hand.
 */
#include "Ressources.h"

#include "RessourcesArtwork.h"
#include "RessourcesCSS.h"

#include "platform/ui/StyleManager.h"

#include <QHash>

// The pattern for all the entries below: a name spelled like the constant, a size pair, and the
// artwork function that draws it. The drawings scale to the rectangle they get, so the size can
// change without touching the artwork.
const ui::Picture Ressources::IC_ALERT{QStringLiteral("IC_ALERT"), {48, 48}, artwork::alert};
const ui::Picture Ressources::IC_CANCEL{QStringLiteral("IC_CANCEL"), {48, 48}, artwork::cancel};
const ui::Picture Ressources::IC_CLEAR{QStringLiteral("IC_CLEAR"), {48, 48}, artwork::clear};
const ui::Picture Ressources::IC_HELP{QStringLiteral("IC_HELP"), {48, 48}, artwork::help};
const ui::Picture Ressources::IC_INFO{QStringLiteral("IC_INFO"), {48, 48}, artwork::info};
const ui::Picture Ressources::IC_MORE{QStringLiteral("IC_MORE"), {48, 48}, artwork::more};
const ui::Picture Ressources::IC_SAVE{QStringLiteral("IC_SAVE"), {48, 48}, artwork::save};
const ui::Picture Ressources::IC_ADD{QStringLiteral("IC_ADD"), {48, 48}, artwork::add};
// The drawing is called remove because delete is a C++ keyword. icon_delete below shows the same
// bin, but on a square tile in place of this round badge.
const ui::Picture Ressources::IC_DELETE{QStringLiteral("IC_DELETE"), {48, 48}, artwork::remove};
const ui::Picture Ressources::IC_EDIT{QStringLiteral("IC_EDIT"), {48, 48}, artwork::edit};
// From here the usual size is 32 x 32; the entries that differ are the 48 pixel icons, the login
// pictures, the home tiles and the waiting picture.
const ui::Picture Ressources::icon_open{QStringLiteral("icon_open"), {32, 32}, artwork::open};
const ui::Picture Ressources::icon_delete{QStringLiteral("icon_delete"), {32, 32}, artwork::deleteEntry};
const ui::Picture Ressources::icon_trt{QStringLiteral("icon_trt"), {32, 32}, artwork::process};
const ui::Picture Ressources::icon_print{QStringLiteral("icon_print"), {32, 32}, artwork::print};
const ui::Picture Ressources::icon_modele{QStringLiteral("icon_modele"), {32, 32}, artwork::model};
const ui::Picture Ressources::icon_f2{QStringLiteral("icon_f2"), {32, 32}, artwork::lookup};
const ui::Picture Ressources::icon_mail{QStringLiteral("icon_mail"), {32, 32}, artwork::mail};
const ui::Picture Ressources::icon_package_barcode{QStringLiteral("icon_package_barcode"), {32, 32}, artwork::parcelScan};
const ui::Picture Ressources::icon_info{QStringLiteral("icon_info"), {32, 32}, artwork::fieldInfo};
// This pair is drawn without any frame, a purple chevron on a transparent ground, so it depends on
// the surface behind it for contrast.
const ui::Picture Ressources::iconLeft{QStringLiteral("iconLeft"), {32, 32}, artwork::dayBefore};
const ui::Picture Ressources::iconRight{QStringLiteral("iconRight"), {32, 32}, artwork::dayAfter};
const ui::Picture Ressources::icon_signature{QStringLiteral("icon_signature"), {32, 32}, artwork::signature};
// The plain and the highlighted eraser have the same size, so one can replace the other without
// moving what stands around it.
const ui::Picture Ressources::icon_erase_48{QStringLiteral("icon_erase_48"), {48, 48}, artwork::erase48};
const ui::Picture Ressources::icon_erase_48_highlight{QStringLiteral("icon_erase_48_highlight"), {48, 48}, artwork::erase48On};
const ui::Picture Ressources::icon_close{QStringLiteral("icon_close"), {32, 32}, artwork::close};
const ui::Picture Ressources::imgPhone{QStringLiteral("imgPhone"), {32, 32}, artwork::phone};
const ui::Picture Ressources::imgMaps{QStringLiteral("imgMaps"), {32, 32}, artwork::map};
// The answer of resolve() for a code its table lacks: a question mark on a grey disc.
const ui::Picture Ressources::icon_unknown{QStringLiteral("icon_unknown"), {32, 32}, artwork::unknown};
// Both backgrounds exist in each edition; login_background further down picks the one in use.
const ui::Picture Ressources::login_backgroundSaaS{QStringLiteral("login_backgroundSaaS"), {480, 800}, artwork::loginBackgroundSaaS};
const ui::Picture Ressources::login_backgroundV14{QStringLiteral("login_backgroundV14"), {480, 800}, artwork::loginBackgroundV14};
// As wide as the backgrounds, 480, so the band spans them when all are shown at the same scale.
const ui::Picture Ressources::login_band{QStringLiteral("login_band"), {480, 64}, artwork::loginBand};
// The drawing uses the height for a square emblem and gives the rest of the width to the text: 72
// for the emblem here, and the name starts at about 83.
const ui::Picture Ressources::login_logo{QStringLiteral("login_logo"), {240, 72}, artwork::loginLogo};
// The home tiles, all 72 x 72. Apart from icon_carousel_PDA and icon_carousel_barcode they have a
// code in the table of resolve().
const ui::Picture Ressources::icon_carousel_tracking{QStringLiteral("icon_carousel_tracking"), {72, 72}, artwork::tileTracking};
const ui::Picture Ressources::icon_carousel_ordre{QStringLiteral("icon_carousel_ordre"), {72, 72}, artwork::tileOrders};
const ui::Picture Ressources::icon_carousel_factures{QStringLiteral("icon_carousel_factures"), {72, 72}, artwork::tileInvoices};
const ui::Picture Ressources::icon_carousel_tiers{QStringLiteral("icon_carousel_tiers"), {72, 72}, artwork::tileThirdParties};
const ui::Picture Ressources::icon_carousel_salaries{QStringLiteral("icon_carousel_salaries"), {72, 72}, artwork::tileStaff};
const ui::Picture Ressources::icon_carousel_accueil{QStringLiteral("icon_carousel_accueil"), {72, 72}, artwork::tileHome};
const ui::Picture Ressources::icon_carousel_tableau{QStringLiteral("icon_carousel_tableau"), {72, 72}, artwork::tileDashboard};
const ui::Picture Ressources::icon_carousel_notif{QStringLiteral("icon_carousel_notif"), {72, 72}, artwork::tileNotifications};
const ui::Picture Ressources::icon_carousel_tierAction{QStringLiteral("icon_carousel_tierAction"), {72, 72}, artwork::tileThirdPartyActions};
const ui::Picture Ressources::icon_carousel_userTime{QStringLiteral("icon_carousel_userTime"), {72, 72}, artwork::tileStaffTime};
const ui::Picture Ressources::icon_carousel_PDA{QStringLiteral("icon_carousel_PDA"), {72, 72}, artwork::tilePda};
const ui::Picture Ressources::icon_carousel_barcode{QStringLiteral("icon_carousel_barcode"), {72, 72}, artwork::tileBarcode};
// Load and unload differ only in the badge on the truck: a green arrow down here, an orange arrow
// up for icon_unloadTruck.
const ui::Picture Ressources::icon_loadTruck{QStringLiteral("icon_loadTruck"), {32, 32}, artwork::loadTruck};
const ui::Picture Ressources::icon_unloadTruck{QStringLiteral("icon_unloadTruck"), {32, 32}, artwork::unloadTruck};
const ui::Picture Ressources::icon_startTruck{QStringLiteral("icon_startTruck"), {32, 32}, artwork::startTruck};
const ui::Picture Ressources::icon_stopTruck{QStringLiteral("icon_stopTruck"), {32, 32}, artwork::stopTruck};
// Seven codes in resolve() share this flag: P_LIBRE, RELAIS1 to RELAIS4, P_QUAI1 and P_QUAI2. A
// change to it shows for all of them.
const ui::Picture Ressources::icon_flagStepTruck{QStringLiteral("icon_flagStepTruck"), {32, 32}, artwork::stepFlag};
const ui::Picture Ressources::icon_flagTruck{QStringLiteral("icon_flagTruck"), {32, 32}, artwork::finishFlag};
const ui::Picture Ressources::icon_into{QStringLiteral("icon_into"), {32, 32}, artwork::into};
const ui::Picture Ressources::icon_outo{QStringLiteral("icon_outo"), {32, 32}, artwork::outOf};
const ui::Picture Ressources::icon_package{QStringLiteral("icon_package"), {32, 32}, artwork::parcel};
// The parcel pictures with a state repeat the box of icon_package and add a coloured badge at the
// bottom right.
const ui::Picture Ressources::icon_package_ok{QStringLiteral("icon_package_ok"), {32, 32}, artwork::parcelOk};
const ui::Picture Ressources::icon_package_error{QStringLiteral("icon_package_error"), {32, 32}, artwork::parcelError};
const ui::Picture Ressources::icon_package_patch{QStringLiteral("icon_package_patch"), {32, 32}, artwork::parcelPatch};
const ui::Picture Ressources::icon_package_view{QStringLiteral("icon_package_view"), {32, 32}, artwork::parcelView};
const ui::Picture Ressources::icon_palet{QStringLiteral("icon_palet"), {32, 32}, artwork::pallet};
// A still picture: the first of the five positions that artwork::waitFrame can draw.
const ui::Picture Ressources::waitin_swf{QStringLiteral("waitin_swf"), {80, 80}, artwork::waitMovie};
const ui::Picture Ressources::icon_waiting{QStringLiteral("icon_waiting"), {32, 32}, artwork::waiting};
const ui::Picture Ressources::icon_loading{QStringLiteral("icon_loading"), {32, 32}, artwork::loading};
const ui::Picture Ressources::icon_loaded{QStringLiteral("icon_loaded"), {32, 32}, artwork::loaded};
const ui::Picture Ressources::icon_error{QStringLiteral("icon_error"), {32, 32}, artwork::error};
// Its drawing function paints nothing, yet the picture has a name and a size like the others, so
// it can stand where an icon is expected but none should be seen.
const ui::Picture Ressources::icon_nothing{QStringLiteral("icon_nothing"), {32, 32}, artwork::nothing};
const ui::Picture Ressources::imgSearch{QStringLiteral("imgSearch"), {32, 32}, artwork::search};
const ui::Picture Ressources::icon_new{QStringLiteral("icon_new"), {32, 32}, artwork::newRecord};
const ui::Picture Ressources::icon_erase{QStringLiteral("icon_erase"), {32, 32}, artwork::eraseText};
const ui::Picture Ressources::icon_garbage{QStringLiteral("icon_garbage"), {32, 32}, artwork::garbage};
const ui::Picture Ressources::icon_filter{QStringLiteral("icon_filter"), {32, 32}, artwork::filter};
const ui::Picture Ressources::icon_shutdown{QStringLiteral("icon_shutdown"), {32, 32}, artwork::shutdown};
const ui::Picture Ressources::icon_accueil{QStringLiteral("icon_accueil"), {32, 32}, artwork::home};
const ui::Picture Ressources::icon_view{QStringLiteral("icon_view"), {32, 32}, artwork::view};
const ui::Picture Ressources::icon_pda{QStringLiteral("icon_pda"), {32, 32}, artwork::pda};
// Draws the same blue badge as IC_INFO at the same size; only the name differs.
const ui::Picture Ressources::icon_info_48{QStringLiteral("icon_info_48"), {48, 48}, artwork::info48};
const ui::Picture Ressources::img_up{QStringLiteral("img_up"), {32, 32}, artwork::up};
const ui::Picture Ressources::img_down{QStringLiteral("img_down"), {32, 32}, artwork::down};
const ui::Picture Ressources::icon_arrow_up{QStringLiteral("icon_arrow_up"), {32, 32}, artwork::arrowUp};
const ui::Picture Ressources::icon_arrow_down{QStringLiteral("icon_arrow_down"), {32, 32}, artwork::arrowDown};
const ui::Picture Ressources::navigate_left_flat{QStringLiteral("navigate_left_flat"), {32, 32}, artwork::navigateLeft};
const ui::Picture Ressources::icon_browse{QStringLiteral("icon_browse"), {32, 32}, artwork::browse};
const ui::Picture Ressources::icon_photo{QStringLiteral("icon_photo"), {32, 32}, artwork::photo};
const ui::Picture Ressources::icon_gloss{QStringLiteral("icon_gloss"), {32, 32}, artwork::gloss};

// Must stay below the two backgrounds: within one file such objects are initialised in the order
// of their definitions, and this one copies one of them. TRELMO_EDITION is a string set at build
// time and compared exactly, so "saas" would give the V14 picture. The copy takes over everything
// from its source, the name included.
const ui::Picture Ressources::login_background =
    QLatin1String(TRELMO_EDITION) == QLatin1String("SaaS") ? Ressources::login_backgroundSaaS
                                                           : Ressources::login_backgroundV14;

RessourcesCSS *Ressources::css()
{
    // Built once, at the first call, even when several threads arrive together. The constructor
    // argument makes that call load the stylesheet as well. The object lives until the program
    // ends, so callers must not delete the pointer.
    static RessourcesCSS css(styleManager());
    return &css;
}

const ui::StyleManager *Ressources::styleManager()
{
    // The lambda runs once and its result stays for the life of the program. The resource has to
    // be registered before loadStyleSheet(), because the ":/" path is looked up among the
    // registered resources.
    static const ui::StyleManager styles = [] {
        // The kit is a static library: nothing else would pull its resources in.
        Q_INIT_RESOURCE(trelmo);
        ui::StyleManager s;
        s.loadStyleSheet(QStringLiteral(":/trelmo/styles/trelmo.css"));
        return s;
    }();
    return &styles;
}

// One table serves both the server's mission and parcel codes and the names of the home tiles.
// "CHGT" gives icon_loadTruck; "chgt" is not in the table and gives icon_unknown.
ui::Picture Ressources::resolve(const QString &code)
{
    // Filled at the first call and not at program start, so that it copies the constants after
    // they have been set up. That holds as long as no static initialiser elsewhere calls
    // resolve().
    static const QHash<QString, ui::Picture> table = {
        {QStringLiteral("tracking"), icon_carousel_tracking},
        {QStringLiteral("ordre"), icon_carousel_ordre},
        {QStringLiteral("factures"), icon_carousel_factures},
        {QStringLiteral("tiers"), icon_carousel_tiers},
        {QStringLiteral("salaries"), icon_carousel_salaries},
        {QStringLiteral("accueil_menu"), icon_carousel_accueil},
        {QStringLiteral("tableau"), icon_carousel_tableau},
        {QStringLiteral("notifications"), icon_carousel_notif},
        {QStringLiteral("tieraction"), icon_carousel_tierAction},
        {QStringLiteral("indisposalaries"), icon_carousel_userTime},
        {QStringLiteral("in"), icon_loadTruck},
        {QStringLiteral("CHGT"), icon_loadTruck},
        {QStringLiteral("out"), icon_unloadTruck},
        {QStringLiteral("DECHGT"), icon_unloadTruck},
        {QStringLiteral("DEB_TOUR"), icon_startTruck},
        {QStringLiteral("FIN_TOUR"), icon_stopTruck},
        {QStringLiteral("P_LIBRE"), icon_flagStepTruck},
        {QStringLiteral("RELAIS1"), icon_flagStepTruck},
        {QStringLiteral("RELAIS2"), icon_flagStepTruck},
        {QStringLiteral("RELAIS3"), icon_flagStepTruck},
        {QStringLiteral("RELAIS4"), icon_flagStepTruck},
        {QStringLiteral("P_QUAI1"), icon_flagStepTruck},
        {QStringLiteral("P_QUAI2"), icon_flagStepTruck},
        {QStringLiteral("package"), icon_package},
        {QStringLiteral("package_ok"), icon_package_ok},
        {QStringLiteral("CC"), icon_package_ok},
        {QStringLiteral("LC"), icon_package_ok},
        {QStringLiteral("package_error"), icon_package_error},
        {QStringLiteral("package_patch"), icon_package_patch},
        {QStringLiteral("LR"), icon_package_patch},
        {QStringLiteral("LD"), icon_package_patch},
        {QStringLiteral("package_view"), icon_package_view},
        {QStringLiteral("PAL"), icon_palet},
    };
    // The second argument is what a missing key returns; nothing is inserted into the table.
    return table.value(code, icon_unknown);
}

// "Tracking.png" is cut to "Tracking", lowered to "tracking" and gives icon_carousel_tracking. A
// name that starts with a dot becomes empty and ends as icon_unknown.
ui::Picture Ressources::carousel(const QString &name)
{
    // The first dot counts, not the last: "tiers.v2.png" becomes "tiers". A name without a dot
    // gives -1 and is used whole.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // Lowering suits the tile names, which the table holds in lower case. It also puts codes
    // written in capitals, such as "CHGT", out of reach from here.
    return resolve((dot < 0 ? name : name.left(dot)).toLower());
}

QList<ui::Picture> Ressources::pictures()
{
    // Written by hand, so a new constant has to be added here as well as declared and defined.
    // login_background is left out because it repeats one of the two backgrounds already in the
    // list.
    return {
        IC_ALERT,
        IC_CANCEL,
        IC_CLEAR,
        IC_HELP,
        IC_INFO,
        IC_MORE,
        IC_SAVE,
        IC_ADD,
        IC_DELETE,
        IC_EDIT,
        icon_open,
        icon_delete,
        icon_trt,
        icon_print,
        icon_modele,
        icon_f2,
        icon_mail,
        icon_package_barcode,
        icon_info,
        iconLeft,
        iconRight,
        icon_signature,
        icon_erase_48,
        icon_erase_48_highlight,
        icon_close,
        imgPhone,
        imgMaps,
        icon_unknown,
        login_backgroundSaaS,
        login_backgroundV14,
        login_band,
        login_logo,
        icon_carousel_tracking,
        icon_carousel_ordre,
        icon_carousel_factures,
        icon_carousel_tiers,
        icon_carousel_salaries,
        icon_carousel_accueil,
        icon_carousel_tableau,
        icon_carousel_notif,
        icon_carousel_tierAction,
        icon_carousel_userTime,
        icon_carousel_PDA,
        icon_carousel_barcode,
        icon_loadTruck,
        icon_unloadTruck,
        icon_startTruck,
        icon_stopTruck,
        icon_flagStepTruck,
        icon_flagTruck,
        icon_into,
        icon_outo,
        icon_package,
        icon_package_ok,
        icon_package_error,
        icon_package_patch,
        icon_package_view,
        icon_palet,
        waitin_swf,
        icon_waiting,
        icon_loading,
        icon_loaded,
        icon_error,
        icon_nothing,
        imgSearch,
        icon_new,
        icon_erase,
        icon_garbage,
        icon_filter,
        icon_shutdown,
        icon_accueil,
        icon_view,
        icon_pda,
        icon_info_48,
        img_up,
        img_down,
        icon_arrow_up,
        icon_arrow_down,
        navigate_left_flat,
        icon_browse,
        icon_photo,
        icon_gloss
    };
}
