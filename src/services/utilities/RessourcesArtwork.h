#pragma once

#include <QRectF>

class QPainter;

// The drawings behind the built-in pictures, one painter per picture, each
// drawing into whatever rectangle it is given.
namespace artwork {

using Painter = void (*)(QPainter &painter, const QRectF &rect);

// Message boxes
extern const Painter alert, cancel, clear, help, info, more, save, add, remove, edit;
// Action popup entries and field buttons
extern const Painter open, deleteEntry, process, print, model, lookup, mail, parcelScan, fieldInfo,
    dayBefore, dayAfter, signature, erase48, erase48On, close;
// List cells
extern const Painter phone, map, unknown;
// Login
extern const Painter loginBackgroundSaaS, loginBackgroundV14, loginBand, loginLogo;
// Home tiles
extern const Painter tileTracking, tileOrders, tileInvoices, tileThirdParties, tileStaff, tileHome,
    tileDashboard, tileNotifications, tileThirdPartyActions, tileStaffTime, tilePda, tileBarcode;
// Mission steps
extern const Painter loadTruck, unloadTruck, startTruck, stopTruck, stepFlag, finishFlag, into, outOf;
// Parcels
extern const Painter parcel, parcelOk, parcelError, parcelPatch, parcelView, pallet;
// Waiting and loading
extern const Painter waitMovie, waiting, loading, loaded, error, nothing;
// Toolbar and navigation
extern const Painter search, newRecord, eraseText, garbage, filter, shutdown, home, view, pda,
    info48, up, down, arrowUp, arrowDown, navigateLeft, browse, photo, gloss;

// One frame of the wait movie: a ring of dots with dot `lit` bright.
void waitFrame(QPainter &painter, const QRectF &rect, int lit);

} // namespace artwork
