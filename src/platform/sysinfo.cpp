/*
 * Gathers one snapshot of user, host, operating system, processor and memory.
 * readSystemInformation() reads the system's text files and hands their bytes to parsers that open
 * no file themselves, so these work on sample text too. Some values have a second source when the
 * first yields nothing. Nothing is cached: another call reads everything again.
 */
#include "platform/sysinfo.h"

#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QThread>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads at most 1 MiB (1 << 20 bytes); a file that cannot be opened gives an empty array, in which
// the parsers find no matching line.
QByteArray readSmallFile(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(1 << 20);
}

QString trimmedValueAfterColon(const QByteArray& line) {
    const int colon = line.indexOf(':');
    if (colon < 0) return QString();
    return QString::fromUtf8(line.mid(colon + 1)).trimmed();
}

// The effective user id decides, not the login name; USER is asked only when that id has no
// account entry.
QString currentUserName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// "(none)" is the kernel's word for an unset domain. Then the host name after its first dot
// serves: "pc.example.org" gives "example.org", while a name without a dot, or with one at its
// start, gives nothing.
QString domainName(const QString& host) {
    QString domain = QString::fromUtf8(readSmallFile("/proc/sys/kernel/domainname")).trimmed();
    if (domain == QLatin1String("(none)")) domain.clear();
    if (domain.isEmpty()) {
        const int dot = host.indexOf(QLatin1Char('.'));
        if (dot > 0) domain = host.mid(dot + 1);
    }
    return domain;
}

}  // namespace

double memInfoBytes(const QByteArray& meminfo, const QByteArray& key) {
    for (const QByteArray& line : meminfo.split('\n')) {
        // The colon is part of the match, so a key cannot hit a longer name that merely begins
        // with it.
        if (!line.startsWith(key + ':')) continue;
        // simplified() folds the padding into single spaces: "   16 kB" splits into "16" and "kB"
        // and gives 16 * 1024 = 16384.
        const QList<QByteArray> parts = line.mid(key.size() + 1).simplified().split(' ');
        if (parts.isEmpty()) return 0;
        bool ok = false;
        const double value = parts[0].toDouble(&ok);
        if (!ok) return 0;
        const bool kilobytes = parts.size() > 1 && parts[1].toLower() == "kb";
        return kilobytes ? value * 1024.0 : value;
    }
    return 0;
}

QString cpuModelName(const QByteArray& cpuinfo) {
    QString fallback;
    for (const QByteArray& line : cpuinfo.split('\n')) {
        if (line.startsWith("model name")) return trimmedValueAfterColon(line);
        // Only the first such line is kept, and a "model name" further down still wins over it.
        if (fallback.isEmpty() && (line.startsWith("Hardware") || line.startsWith("Processor")))
            fallback = trimmedValueAfterColon(line);
    }
    return fallback;
}

QString osReleasePrettyName(const QByteArray& osRelease) {
    for (const QByteArray& line : osRelease.split('\n')) {
        if (!line.startsWith("PRETTY_NAME=")) continue;
        QString value = QString::fromUtf8(line.mid(12)).trimmed();
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) &&
            value.endsWith(value.front()))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return QString();
}

SystemInformation readSystemInformation() {
    SystemInformation info;
    info.userName = currentUserName();
    info.hostName = QSysInfo::machineHostName();
    info.domainName = domainName(info.hostName);

    QString os = osReleasePrettyName(readSmallFile("/etc/os-release"));
    if (os.isEmpty()) os = QSysInfo::prettyProductName();
    info.osVersion = os + QStringLiteral(", ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();

    info.cpuBrand = cpuModelName(readSmallFile("/proc/cpuinfo"));
    // sysconf() returns -1 when it cannot tell; Qt's thread count then stands in.
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    info.logicalProcessors = online > 0 ? int(online) : QThread::idealThreadCount();

    const QByteArray meminfo = readSmallFile("/proc/meminfo");
    info.availableRamBytes = memInfoBytes(meminfo, "MemAvailable");
    info.physicalRamBytes = memInfoBytes(meminfo, "MemTotal");
    return info;
}

}  // namespace platform
