#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Platform {

/// The stand-in store's own record of what it has charged for: the last charge for each product. Whether a
/// charge is confirmed is kept in the preferences instead, so that it is saved together with the goods.
class StoreLedger {
public:
    /// With no path the record stays in memory.
    explicit StoreLedger(std::string path) : path(std::move(path)) {}

    /// Reads the record. A file that is not the record, or what stands in its place and is no file that the
    /// player may read (a folder, a loop of links, a file without leave to read it), is moved aside, under a
    /// name of its own. A read that fails for another reason, such as an I/O error, is tried again after a
    /// pause. False when it still fails, or the file could not be moved aside: the record is then as it was,
    /// and nothing is charged or forgotten until a later Load reads it.
    bool Load();
    /// False from a Load that failed until one that does not.
    bool Loaded() const { return loaded; }

    /// False when the charge could not be written to the disk, or the record could not be read, and so was
    /// not made.
    bool Charge(const std::string& productId);
    void Confirm(const std::string& productId);
    /// Forgets a confirmed charge, once its confirmation has been saved.
    void Consume(const std::string& productId);

    bool Charged(const std::string& productId) const { return charges.contains(productId); }
    bool Unconfirmed(const std::string& productId) const;
    /// Empty when there is no charge.
    std::string Receipt(const std::string& productId) const;

private:
    using Charges = std::map<std::string, std::string>;

    bool Store(Charges newCharges, std::int64_t newCount);

    std::string path;
    Charges charges;  ///< Transaction ids by product.
    std::int64_t count = 0;
    bool loaded = true;
};

}  // namespace Platform
