// Start-up: starts the app and a bare Qt Widgets window alternately, each as
// a fresh process, and times each from its start to its first frame drawn.
// Each program has a home folder of its own for the whole run: the uncounted
// first start makes its files, as a device's first start does, and the
// counted ones start as on any later day. At that frame it reads the process's shared
// libraries and resident memory from /proc. Prints the medians and the ratio.
//
//   startup_benchmark [--runs N] [--list] [--app PATH] [--cost lib.so ...]
//
// --app times another build of the app (an earlier one, say) in its place.
// --list prints the libraries the app has loaded at its first frame that the
// bare window has not; --cost times the bare window with each named library
// preloaded (and what it pulls in) beside the bare window alone.

#include "platform/ui/FirstFrameReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double ms = 0;
    QSet<QString> libraries;
    double rssMiB = 0;
};

QSet<QString> librariesOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QSet<QString> names;
    if (!maps.open(QIODevice::ReadOnly))
        return names;
    static const QRegularExpression sharedObject(QStringLiteral("\\.so(\\.[0-9]+)*$"));
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (sharedObject.match(path).hasMatch())
            names.insert(path);
    }
    return names;
}

double rssMiBOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Once it has said so, the program stops itself (a build from before that
// did not is read as it runs).
bool waitStopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    for (int i = 0; i < 2000; ++i) {
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        stat.close();
        const int end = line.lastIndexOf(')');
        if (end > 0 && line.mid(end + 2, 1) == "T")
            return true;
    }
    return false;
}

// One start; false when the program ended or stayed silent.
bool startOnce(const QString &program, const QString &preload, Sample &sample)
{
    static QHash<QString, std::shared_ptr<QTemporaryDir>> homes;
    std::shared_ptr<QTemporaryDir> &dir = homes[program];
    if (!dir)
        dir = std::make_shared<QTemporaryDir>();
    const QTemporaryDir &home = *dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ui::FirstFrameReport::EnvironmentVariable), QStringLiteral("1"));
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    if (!preload.isEmpty())
        env.insert(QStringLiteral("LD_PRELOAD"), preload);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray out;
    bool seen = false;
    while (!seen && process.waitForReadyRead(30000)) {
        out += process.readAllStandardOutput();
        seen = out.contains(ui::FirstFrameReport::Line);
    }
    if (seen) {
        sample.ms = clock.nsecsElapsed() / 1e6;
        waitStopped(process.processId());
        sample.libraries = librariesOf(process.processId());
        sample.rssMiB = rssMiBOf(process.processId());
    }
    process.kill();
    process.waitForFinished();
    return seen;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> ms;
    std::vector<double> rss;
    QSet<QString> libraries; // of the last run
};

bool run(const QString &program, const QString &preload, Series &series)
{
    Sample sample;
    if (!startOnce(program, preload, sample)) {
        std::fprintf(stderr, "%s gave no first frame\n", qPrintable(program));
        return false;
    }
    series.ms.push_back(sample.ms);
    series.rss.push_back(sample.rssMiB);
    series.libraries = sample.libraries;
    return true;
}

void print(const char *name, const Series &series)
{
    std::printf("%-14s first frame %7.1f ms (min %6.1f, max %6.1f)  libraries %3lld  memory %5.1f MiB\n", name,
                median(series.ms), *std::min_element(series.ms.begin(), series.ms.end()),
                *std::max_element(series.ms.begin(), series.ms.end()), qlonglong(series.libraries.size()),
                median(series.rss));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 15;
    bool list = false;
    QStringList costs;
    QString appProgram = QStringLiteral(TRELMO_STARTUP_APP);
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--app") && i + 1 < args.size())
            appProgram = args[++i];
        else if (args[i] == QLatin1String("--list"))
            list = true;
        else if (args[i] == QLatin1String("--cost")) {
            while (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
                costs << args[++i];
        }
    }
    const QString bareProgram = QStringLiteral(TRELMO_STARTUP_BARE);

    // One of each first, not counted: the programs are then in the page
    // cache and their homes made.
    Series warm;
    if (!run(appProgram, {}, warm) || !run(bareProgram, {}, warm))
        return 1;

    Series appSeries, bareSeries;
    for (int i = 0; i < runs; ++i) {
        if (!run(appProgram, {}, appSeries) || !run(bareProgram, {}, bareSeries))
            return 1;
    }
    std::printf("%d runs each, alternately; medians\n", runs);
    print("app", appSeries);
    print("bare window", bareSeries);
    std::printf("ratio          first frame %.2fx  libraries +%lld  memory %.2fx\n",
                median(appSeries.ms) / median(bareSeries.ms),
                qlonglong(appSeries.libraries.size() - bareSeries.libraries.size()),
                median(appSeries.rss) / median(bareSeries.rss));
    if (list) {
        QStringList extra;
        for (const QString &path : std::as_const(appSeries.libraries)) {
            if (!bareSeries.libraries.contains(path))
                extra << path;
        }
        extra.sort();
        for (const QString &path : std::as_const(extra))
            std::printf("  %s\n", qPrintable(path));
    }

    for (const QString &library : std::as_const(costs)) {
        Series alone, with;
        for (int i = 0; i < runs; ++i) {
            if (!run(bareProgram, {}, alone) || !run(bareProgram, library, with))
                return 1;
        }
        std::printf("%-32s +%5.1f ms  +%3lld libraries  +%4.1f MiB\n", qPrintable(library),
                    median(with.ms) - median(alone.ms), qlonglong(with.libraries.size() - alone.libraries.size()),
                    median(with.rss) - median(alone.rss));
    }
    return 0;
}
