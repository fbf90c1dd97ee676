#include "card_service/card_list_cache.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

#include "card_service/card_json.h"

namespace glissade::cards {

namespace {

std::string Gzip(const std::string& text) {
    z_stream stream{};
    constexpr int kGzipWindow = 15 + 16;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("card list: cannot start compression");
    }
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("card list: compression failed");
    return out;
}

// Of the text itself, so that every instance on one database gives the same tag to the
// same reply and a cache in front of several of them can revalidate with any.
std::string EntityTag(const std::string& text) {
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    char tag[40];
    std::snprintf(tag, sizeof tag, "%08lx-%zx", static_cast<unsigned long>(crc), text.size());
    return tag;
}

}  // namespace

ListReply MakeListReply(const std::vector<StoredCard>& cards) {
    ListReply reply;
    reply.json = CardListJson(cards);
    reply.gzip = Gzip(reply.json);
    const std::string tag = EntityTag(reply.json);
    reply.etag = "\"" + tag + "\"";
    reply.gzipEtag = "\"" + tag + "-gzip\"";
    return reply;
}

// Entries are made only for lists that exist, so reads of made-up lists leave no trace.
std::shared_ptr<CardListCache::Entry> CardListCache::EntryFor(const std::string& listId) {
    {
        std::lock_guard lock(mutex_);
        if (const auto it = entries_.find(listId); it != entries_.end()) return it->second;
    }
    if (!store_.HasList(listId)) return nullptr;
    std::lock_guard lock(mutex_);
    auto& entry = entries_[listId];
    if (!entry) entry = std::make_shared<Entry>();
    return entry;
}

std::shared_ptr<const ListReply> CardListCache::Reply(const std::string& listId) {
    const long long version = store_.DataVersion();
    const auto entry = EntryFor(listId);
    if (!entry) return nullptr;
    std::lock_guard building(entry->building);
    if (entry->storeVersion == version && entry->reply) return entry->reply;
    entry->reply = std::make_shared<const ListReply>(MakeListReply(store_.OpenCards(listId)));
    entry->storeVersion = version;
    return entry->reply;
}

}  // namespace glissade::cards
