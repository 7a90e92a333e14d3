// What the about box tells about the computer: user, host and domain,
// operating system, processor and memory. On Linux it comes from /proc and
// the usual system calls; what the system cannot tell stays empty (or 0).
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

struct SystemInformation {
    QString userName;
    QString hostName;
    QString domainName;
    QString osVersion;
    QString cpuBrand;
    int logicalProcessors = 0;
    double availableRamBytes = 0;
    double physicalRamBytes = 0;
};

SystemInformation readSystemInformation();

// Helpers of the reader, for tests on sample files.
// The value of a line "Key:   123 kB" of /proc/meminfo in bytes; 0 when absent.
double memInfoBytes(const QByteArray& meminfo, const QByteArray& key);
// The first "model name" of /proc/cpuinfo (or "Hardware"/"Processor" on ARM).
QString cpuModelName(const QByteArray& cpuinfo);
// PRETTY_NAME of an os-release file, without quotes.
QString osReleasePrettyName(const QByteArray& osRelease);

}  // namespace platform
