/*
 * Timing helpers shared by the benchmarks. medianMs times a piece of work several times with
 * untimed setup, residentBytes reads this process's resident memory from /proc, and report prints
 * a value beside its floor and a goal ratio.
 */
#pragma once

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Runs fn `runs` times (setup before each, untimed) and returns the median
// time in milliseconds.
inline double medianMs(int runs, const std::function<void()> &setup,
                       const std::function<void()> &fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (setup)
            setup();
        QElapsedTimer t;
        t.start();
        fn();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // runs must be at least 1. With an even count, the upper middle is taken: 4 runs give index 2.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Resident memory of this process in bytes.
inline qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    // The second field of statm is resident pages; 4096 takes a page as 4 KiB. An unreadable file
    // gives 0.
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

// The ratio is value/floor and counts as "met" up to the goal: a value of 6.0 against a floor of
// 2.0 gives 3.00, which misses a goal of 2.0.
inline void report(const char *what, double value, double floor, double goal,
                   const char *unit = "ms")
{
    std::printf("%-22s %9.1f %s   floor %9.1f %s   ratio %5.2f   goal <= %.2f  %s\n", what, value,
                unit, floor, unit, value / floor, goal, value / floor <= goal ? "met" : "MISSED");
}
