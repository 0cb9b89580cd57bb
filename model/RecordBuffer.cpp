/*
 * Keeps the shared record buffer in step with reads of the template file. Listings leave the last
 * record in it. find retries against a changing file up to kSearches times, relisting between
 * tries.
 */
#include "model/RecordBuffer.h"

#include "model/Trim.h"

namespace model {
namespace {

// How often a search follows a file that other copies keep changing before it takes what it found.
constexpr int kSearches = 3;

} // namespace

TemplateFile::Listing RecordBuffer::listNames(const TemplateFile& file)
{
    return adopt(file.list());
}

TemplateFile::Listing RecordBuffer::adopt(TemplateFile::Listing listing)
{
    if (listing.last)
        buffer = *listing.last;
    return listing;
}

RecordBuffer::Found RecordBuffer::find(const TemplateFile& file, TemplateFile::Listing& listed, QStringView entryText)
{
    const QString wanted = trimSpaces(entryText);
    Found found;
    for (int search = 1;; ++search) {
        const bool lastSearch = search == kSearches;
        const int k = listed.find(wanted);
        // A listed hit is read alone and its name checked again; a mismatch falls through to
        // relisting.
        if (k > 0) {
            std::optional<Nyomtatvany> record = file.readIfPresent(k);
            if (record && trimSpaces(record->Nev.text()) == wanted) {
                buffer = *record;
                found.recordNumber = k;
                return found;
            }
        } else if (lastSearch || file.stamp() == listed.stamp) {
            if (const std::optional<Nyomtatvany> last = file.readIfPresent(file.recordCount()))
                buffer = *last;
            return found;
        }
        if (lastSearch)
            return found;
        listed = listNames(file);
        found.relisted = true;
    }
}

} // namespace model
