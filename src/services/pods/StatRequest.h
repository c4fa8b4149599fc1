#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The chart request that the dashboard hands to a chart screen (code,
// period text, statistic key and label joined by ","), and the statistics
// service's addresses that it gives.
struct StatRequest
{
    static inline const QString SKPROG_SAAS = QStringLiteral("DREMO_S");
    static inline const QString POD = QStringLiteral("pods.xml");
    static inline const QString POD_ENCOURS = QStringLiteral("podsEnCours.xml");

    QString code; // "J", "S", "M", "A" or "E"
    QString periodText;
    QString key; // the statistic key
    QString label;

    QString podOrigin = POD; // the definitions file of the other form
    QString periodPath; // "2026/M3/J5/"; empty for "E"
    QString dataSet; // "metiersV2_2026", "metiersV2EnCours"
    QString saasKey; // definition key of the SaaS form: "20260305_os.xml", "os.xml"
    QString dateStat; // "2026/03/05", "2026/S5", "2026/03", "2026A", "null"
    int viewIndex = 0; // of the other form

    // The four parts, or nothing when the text does not split into exactly
    // four, the code is unknown or the period text is not the code's form.
    static std::optional<StatRequest> parse(const QString &text);

    // Joins the parts for a chart screen.
    static QString join(const QString &code, const QString &periodText, const QString &key, const QString &label);

    // `titre` before any fault: code, "-", period text.
    QString titre() const { return code + QLatin1Char('-') + periodText; }

    bool isSaas(const QString &skprog) const { return skprog == SKPROG_SAAS; }
    // The definition key that chooses the definition in the form in use.
    QString definitionKey(const QString &skprog) const;
    // The view index read in the form in use (0 in the SaaS form).
    int indexView(const QString &skprog) const;

    // `base` is the statistics base address, ending with "/". Every value is
    // percent-encoded; the "/" of a period path or a date stays.
    QUrl definitionsAddress(const QString &base, const QString &skprog) const;
    QUrl dataAddress(const QString &base, const QString &skprog, const QString &version,
                     const QString &numclient) const;
};
