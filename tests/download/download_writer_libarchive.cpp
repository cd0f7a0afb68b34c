#include "download/download_writer.h"

#include <archive.h>
#include <archive_entry.h>

using namespace std::string_literals;

#include <cstdint>
#include <stdexcept>

namespace download_testing {

namespace {

void Check(int status, archive* writer)
{
    if (status < ARCHIVE_WARN)
        throw std::runtime_error(archive_error_string(writer) ? archive_error_string(writer) : "libarchive failed");
}

void AppendLittle(std::string& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

la_ssize_t Append(archive*, void* bytes, const void* piece, size_t length)
{
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(piece), length);
    return static_cast<la_ssize_t>(length);
}

std::string Written(archive* writer, const std::vector<Entry>& entries)
{
    std::string bytes;
    archive_write_set_bytes_in_last_block(writer, 1);
    Check(archive_write_open(writer, &bytes, nullptr, Append, nullptr), writer);
    for (const auto& entry : entries) {
        archive_entry* header = archive_entry_new();
        archive_entry_copy_pathname(header, entry.Name.c_str());
        archive_entry_set_perm(header, 0644);
        archive_entry_set_mtime(header, 1000000000, 0);
        switch (entry.Type) {
        case EntryType::File:
            archive_entry_set_filetype(header, AE_IFREG);
            archive_entry_set_size(header, entry.StatedSize >= 0 ? entry.StatedSize : static_cast<la_int64_t>(entry.Data.size()));
            break;
        case EntryType::Folder:
            archive_entry_set_filetype(header, AE_IFDIR);
            archive_entry_set_perm(header, 0755);
            break;
        case EntryType::Symlink:
            archive_entry_set_filetype(header, AE_IFLNK);
            archive_entry_copy_symlink(header, entry.LinkTarget.c_str());
            break;
        case EntryType::HardLink:
            archive_entry_set_filetype(header, AE_IFREG);
            archive_entry_copy_hardlink(header, entry.LinkTarget.c_str());
            break;
        case EntryType::Device:
            archive_entry_set_filetype(header, AE_IFCHR);
            archive_entry_set_rdev(header, 0x0103);
            break;
        }
        Check(archive_write_header(writer, header), writer);
        if (entry.Type == EntryType::File && !entry.Data.empty())
            archive_write_data(writer, entry.Data.data(), entry.Data.size());
        archive_entry_free(header);
    }
    Check(archive_write_close(writer), writer);
    archive_write_free(writer);
    return bytes;
}

} // namespace

std::string WriteDownload(Format format, const std::vector<Entry>& entries)
{
    archive* writer = archive_write_new();
    switch (format) {
    case Format::Zip:
        archive_write_set_format_zip(writer);
        break;
    case Format::SevenZip:
        archive_write_set_format_7zip(writer);
        break;
    case Format::Tar:
        archive_write_set_format_pax_restricted(writer);
        break;
    case Format::TarGzip:
        archive_write_set_format_pax_restricted(writer);
        archive_write_add_filter_gzip(writer);
        break;
    }
    return Written(writer, entries);
}

std::string WriteEncryptedZip(const std::vector<Entry>& entries)
{
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    Check(archive_write_set_options(writer, "zip:encryption=traditional"), writer);
    Check(archive_write_set_passphrase(writer, "secret"), writer);
    return Written(writer, entries);
}

std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string StoredZip(const std::vector<Entry>& entries)
{
    std::string bytes;
    std::string central;
    for (const auto& entry : entries) {
        const std::uint64_t offset = bytes.size();
        const std::uint32_t crc = Crc32(entry.Data);
        std::string common;
        AppendLittle(common, 20, 2); // version needed
        AppendLittle(common, 0, 2);  // flags: names of the packer's code page
        AppendLittle(common, 0, 2);  // stored
        AppendLittle(common, 0, 4);  // time and date
        AppendLittle(common, crc, 4);
        AppendLittle(common, entry.Data.size(), 4);
        AppendLittle(common, entry.Data.size(), 4);
        AppendLittle(common, entry.Name.size(), 2);
        AppendLittle(common, 0, 2); // extra
        bytes += "PK\x03\x04" + common + entry.Name + entry.Data;
        central += "PK\x01\x02";
        AppendLittle(central, 20, 2); // made by
        central += common;
        AppendLittle(central, 0, 2); // comment
        AppendLittle(central, 0, 2); // disk
        AppendLittle(central, 0, 2); // internal attributes
        AppendLittle(central, 0, 4); // external attributes
        AppendLittle(central, offset, 4);
        central += entry.Name;
    }
    const std::uint64_t centralStart = bytes.size();
    bytes += central;
    bytes += "PK\x05\x06";
    AppendLittle(bytes, 0, 4);
    AppendLittle(bytes, entries.size(), 2);
    AppendLittle(bytes, entries.size(), 2);
    AppendLittle(bytes, central.size(), 4);
    AppendLittle(bytes, centralStart, 4);
    AppendLittle(bytes, 0, 2);
    return bytes;
}

std::string StoredRar(const std::vector<Entry>& entries)
{
    // Each block: its CRC (the low half of the CRC-32 of the rest), type, flags and size.
    const auto block = [](std::string rest) {
        std::string bytes;
        AppendLittle(bytes, Crc32(rest) & 0xFFFF, 2);
        return bytes + rest;
    };
    std::string bytes = "Rar!\x1A\x07\x00"s;
    std::string main;
    main += '\x73';
    AppendLittle(main, 0, 2);
    AppendLittle(main, 13, 2);
    AppendLittle(main, 0, 6);
    bytes += block(main);
    for (const auto& entry : entries) {
        std::string file;
        file += '\x74';
        AppendLittle(file, 0x8000, 2); // data follow the header
        AppendLittle(file, 32 + entry.Name.size(), 2);
        AppendLittle(file, entry.Data.size(), 4);
        AppendLittle(file, entry.Data.size(), 4);
        file += '\x02'; // packed on Windows
        AppendLittle(file, Crc32(entry.Data), 4);
        AppendLittle(file, 0x21, 4); // a time in DOS form
        file += '\x14';              // version 2.0 unpacks it
        file += '\x30';              // stored
        AppendLittle(file, entry.Name.size(), 2);
        AppendLittle(file, 0x20, 4); // an archive file
        file += entry.Name;
        bytes += block(file) + entry.Data;
    }
    std::string end;
    end += '\x7B';
    AppendLittle(end, 0x4000, 2);
    AppendLittle(end, 7, 2);
    return bytes + block(end);
}

std::string Pbo(const std::vector<std::pair<std::string, std::string>>& members)
{
    std::string table;
    std::string data;
    for (const auto& [name, content] : members) {
        table += name + '\0';
        AppendLittle(table, 0, 4);
        AppendLittle(table, content.size(), 4);
        AppendLittle(table, 0, 4);
        AppendLittle(table, 0, 4);
        AppendLittle(table, content.size(), 4);
        data += content;
    }
    table += std::string(21, '\0');
    return table + data;
}

} // namespace download_testing
