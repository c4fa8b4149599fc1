#pragma once

#include "platform/ui/Picture.h"

#include <QList>
#include <QString>

class RessourcesCSS;

namespace ui {
class StyleManager;
}

// The pictures built into the application, as named constants that callers
// hand around (the icon of a box, of an action entry, of a list cell), the
// code table that maps server codes to them, and the application's colours.
class Ressources
{
public:
    Ressources() = delete;

    static const ui::Picture IC_ALERT;
    static const ui::Picture IC_CANCEL;
    static const ui::Picture IC_CLEAR;
    static const ui::Picture IC_HELP;
    static const ui::Picture IC_INFO;
    static const ui::Picture IC_MORE;
    static const ui::Picture IC_SAVE;
    static const ui::Picture IC_ADD;
    static const ui::Picture IC_DELETE;
    static const ui::Picture IC_EDIT;
    static const ui::Picture icon_open;
    static const ui::Picture icon_delete;
    static const ui::Picture icon_trt;
    static const ui::Picture icon_print;
    static const ui::Picture icon_modele;
    static const ui::Picture icon_f2;
    static const ui::Picture icon_mail;
    static const ui::Picture icon_package_barcode;
    static const ui::Picture icon_info;
    static const ui::Picture iconLeft;
    static const ui::Picture iconRight;
    static const ui::Picture icon_signature;
    static const ui::Picture icon_erase_48;
    static const ui::Picture icon_erase_48_highlight;
    static const ui::Picture icon_close;
    static const ui::Picture imgPhone;
    static const ui::Picture imgMaps;
    static const ui::Picture icon_unknown;
    static const ui::Picture login_backgroundSaaS;
    static const ui::Picture login_backgroundV14;
    static const ui::Picture login_band;
    static const ui::Picture login_logo;
    static const ui::Picture icon_carousel_tracking;
    static const ui::Picture icon_carousel_ordre;
    static const ui::Picture icon_carousel_factures;
    static const ui::Picture icon_carousel_tiers;
    static const ui::Picture icon_carousel_salaries;
    static const ui::Picture icon_carousel_accueil;
    static const ui::Picture icon_carousel_tableau;
    static const ui::Picture icon_carousel_notif;
    static const ui::Picture icon_carousel_tierAction;
    static const ui::Picture icon_carousel_userTime;
    static const ui::Picture icon_carousel_PDA;
    static const ui::Picture icon_carousel_barcode;
    static const ui::Picture icon_loadTruck;
    static const ui::Picture icon_unloadTruck;
    static const ui::Picture icon_startTruck;
    static const ui::Picture icon_stopTruck;
    static const ui::Picture icon_flagStepTruck;
    static const ui::Picture icon_flagTruck;
    static const ui::Picture icon_into;
    static const ui::Picture icon_outo;
    static const ui::Picture icon_package;
    static const ui::Picture icon_package_ok;
    static const ui::Picture icon_package_error;
    static const ui::Picture icon_package_patch;
    static const ui::Picture icon_package_view;
    static const ui::Picture icon_palet;
    static const ui::Picture waitin_swf;
    static const ui::Picture icon_waiting;
    static const ui::Picture icon_loading;
    static const ui::Picture icon_loaded;
    static const ui::Picture icon_error;
    static const ui::Picture icon_nothing;
    static const ui::Picture imgSearch;
    static const ui::Picture icon_new;
    static const ui::Picture icon_erase;
    static const ui::Picture icon_garbage;
    static const ui::Picture icon_filter;
    static const ui::Picture icon_shutdown;
    static const ui::Picture icon_accueil;
    static const ui::Picture icon_view;
    static const ui::Picture icon_pda;
    static const ui::Picture icon_info_48;
    static const ui::Picture img_up;
    static const ui::Picture img_down;
    static const ui::Picture icon_arrow_up;
    static const ui::Picture icon_arrow_down;
    static const ui::Picture navigate_left_flat;
    static const ui::Picture icon_browse;
    static const ui::Picture icon_photo;
    static const ui::Picture icon_gloss;

    // login_backgroundSaaS in the SaaS edition, else login_backgroundV14.
    static const ui::Picture login_background;

    // The one RessourcesCSS, made at the first call.
    static RessourcesCSS *css();
    // The application's stylesheet, read at the first call.
    static const ui::StyleManager *styleManager();

    // The picture for a code (exact match, case included); icon_unknown for
    // any other code, the empty or a null one included.
    static ui::Picture resolve(const QString &code);
    // The picture of a home tile for the image name the tile service sends:
    // the name up to its first ".", in lower case, through resolve.
    static ui::Picture carousel(const QString &name);

    // Every built-in picture, in the order above.
    static QList<ui::Picture> pictures();
};
