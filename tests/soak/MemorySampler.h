#pragma once
// The process's memory over a long run: the resident set, its anonymous part (what the
// process itself allocated: heap, the script engine's pages, pictures), and the
// allocator's bytes in use, each sample also written as a CSV line, and the
// least-squares slope of a stretch. The file-backed rest of the resident set (the
// libraries' pages) comes and goes as the kernel keeps or drops them.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <malloc.h>
#include <vector>

namespace rummy::test {

struct MemorySample
{
    double minutes = 0;
    int deals = 0;
    double residentMb = 0;
    double anonymousMb = 0;
    double heapMb = 0; // what the allocator has handed out and not had back
};

class MemorySampler
{
public:
    explicit MemorySampler(const QString& csvPath) : m_csv(csvPath)
    {
        m_clock.start();
        if (m_csv.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            m_csv.write("minutes,deals,resident_mb,anonymous_mb,heap_mb\n");
    }

    double minutes() const { return m_clock.elapsed() / 60000.0; }

    const MemorySample& sample(int deals)
    {
        const struct mallinfo2 heap = mallinfo2();
        m_samples.push_back({minutes(), deals, statusKb("VmRSS:") / 1024.0, statusKb("RssAnon:") / 1024.0,
                             double(heap.uordblks + heap.hblkhd) / (1024 * 1024)});
        const MemorySample& s = m_samples.back();
        m_csv.write(QStringLiteral("%1,%2,%3,%4,%5\n")
                        .arg(s.minutes, 0, 'f', 2)
                        .arg(s.deals)
                        .arg(s.residentMb, 0, 'f', 2)
                        .arg(s.anonymousMb, 0, 'f', 2)
                        .arg(s.heapMb, 0, 'f', 2)
                        .toUtf8());
        m_csv.flush();
        return s;
    }

    // MB per hour of `figure` over the samples from `fromMinute` on, by least squares.
    double slopePerHour(double fromMinute, double MemorySample::*figure) const
    {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const MemorySample& s : m_samples) {
            if (s.minutes < fromMinute)
                continue;
            const double x = s.minutes / 60.0, y = s.*figure;
            n += 1;
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        const double d = n * sxx - sx * sx;
        return n < 3 || d <= 0 ? 0 : (n * sxy - sx * sy) / d;
    }
    int samplesFrom(double fromMinute) const
    {
        int n = 0;
        for (const MemorySample& s : m_samples)
            n += s.minutes >= fromMinute;
        return n;
    }

    // A line of /proc/self/status, in KB.
    static long statusKb(const char* key)
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return 0;
        for (QByteArray line = f.readLine(); !line.isEmpty(); line = f.readLine())
            if (line.startsWith(key))
                return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
        return 0;
    }

private:
    QElapsedTimer m_clock;
    QFile m_csv;
    std::vector<MemorySample> m_samples;
};

} // namespace rummy::test
