#pragma once
// The errors of the object store. Each carries the store's name and file path (empty where no
// store is involved) and, for failures reported by SQLite, its result code.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ObjectStore {

class Error : public std::runtime_error {
public:
    Error(const std::string& message, std::string storeName, std::filesystem::path path,
          int resultCode = 0);

    [[nodiscard]] const std::string& storeName() const { return storeName_; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // The SQLite result code (extended), or 0 when the failure is not SQLite's.
    [[nodiscard]] int resultCode() const { return resultCode_; }

private:
    std::string storeName_;
    std::filesystem::path path_;
    int resultCode_;
};

// The store could not be opened: no file location, a file that is not a store (or is damaged),
// no access. Nothing was changed or deleted.
class OpenError : public Error {
public:
    using Error::Error;
    virtual ~OpenError() = default;
    // The line the program stops with: "ObjectStore schema <store name> changed".
    [[nodiscard]] virtual std::string fatalMessage() const;
};

// The store file, or the folder it lives in, cannot be written (or read) by this process: the
// file is read-only, the folder does not let files be made in it, the file system is mounted
// read-only or its disk is full (ENOSPC, "the disk is full"). The store may still open read-only
// (Configuration::readOnly).
class AccessError : public OpenError {
public:
    // `denied` is the file or folder refused, `systemError` the errno value of the refusal.
    AccessError(std::string storeName, std::filesystem::path path, std::filesystem::path denied,
                int systemError);

    [[nodiscard]] const std::filesystem::path& denied() const { return denied_; }
    [[nodiscard]] int systemError() const { return systemError_; }
    // The refusal as the system words it, in lower case: "permission denied".
    [[nodiscard]] std::string reason() const;
    // "ObjectStore <store name> cannot be written: <denied>: <reason>".
    [[nodiscard]] std::string fatalMessage() const override;

private:
    std::filesystem::path denied_;
    int systemError_;
};

// The file is a store, but its schema version is newer than the configuration's, or it holds a
// type whose columns differ from the declared schema without a version change.
class SchemaError : public OpenError {
public:
    using OpenError::OpenError;
};

// A statement on an open store failed (a full disk, a lost lock, a constraint); the transaction
// it belonged to was rolled back.
class StatementError : public Error {
public:
    using Error::Error;
};

// A stored value that cannot be read as its declared type (a malformed text list).
class CorruptValue : public Error {
public:
    using Error::Error;
};

// A property or object type that the schema or the store's configuration does not declare.
class UnknownProperty : public Error {
public:
    using Error::Error;
};

} // namespace ObjectStore
