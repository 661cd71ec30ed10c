// Arbitrary bytes as a stored game: the reader refuses or reads them without a
// fault, and whatever it reads writes back to bytes it reads the same again.
// An input starting with '!' is taken as the inflated body and packed with a
// right header and checksum first, so the entry reader behind them is reached.
#include "table/GameRecording.h"

#include <QLoggingCategory>
#include <cstdlib>

using namespace rummy;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
        return true;
    }();
    (void)quiet;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.startsWith('!'))
        bytes = GameRecording::pack(bytes.mid(1));
    const auto read = GameRecording::parse(bytes);
    if (!read)
        return 0;
    const auto again = GameRecording::parse(read->serialize());
    if (!again || !(*again == *read))
        std::abort();
    return 0;
}
