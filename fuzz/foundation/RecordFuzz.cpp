// Arbitrary text into the record reader: a reply envelope with a user record,
// and a card list. Whatever parses must write back to text that reads the same.
#include "foundation/CardModel.h"
#include "foundation/PlayerModel.h"
#include "foundation/Response.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

template <class T>
void roundTrip(std::string_view text)
{
    const auto first = rummy::json::parse<T>(text);
    if (!first)
        return;
    const QByteArray written = rummy::json::write(*first);
    const auto second = rummy::json::parse<T>(written);
    if (!second || !(*second == *first)) {
        std::fprintf(stderr, "write/read mismatch: %s\n", written.constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    roundTrip<rummy::Response<rummy::UserModel>>(text);
    roundTrip<QList<rummy::CardModel>>(text);
    roundTrip<QList<rummy::PlayerModel>>(text);
    return 0;
}
