#include "items/misc/ImportMesh.h"

#include <cerrno>
#include <istream>
#include <streambuf>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/Error.h"
#include "kernel/Triangulation.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// A DXF file opened for reading; closed when it goes.
class MeshFile {
public:
    // Opens name when it is a regular file. The file is opened without waiting (a FIFO that
    // nobody writes to would otherwise hold the open for ever) and its type is taken from
    // what was opened, so nothing but a regular file is ever read: a device (/dev/zero), a
    // FIFO or a folder is no DXF file.
    explicit MeshFile(const std::string& name) {
        fd_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            Close();
            return;
        }
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags != -1) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    }
    ~MeshFile() { Close(); }
    MeshFile(const MeshFile&) = delete;
    MeshFile& operator=(const MeshFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }

    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// The bytes of an open file as a stream buffer; a read error ends the bytes.
class MeshFileBuffer : public std::streambuf {
public:
    explicit MeshFileBuffer(const MeshFile& file) : fd_(file.Descriptor()), buffer_(64 * 1024) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        ssize_t got = 0;
        do {
            got = ::read(fd_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    int fd_;
    std::vector<char> buffer_;
};

} // namespace

void CImportMesh::ConstructModel() {
    if (!DXFMesh) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    SurfPtr model = NewSurf();
    model->List1 = DXFMesh->List1;
    model->List2 = DXFMesh->List2;
    modelSurface_ = model;
}

void CImportMesh::DevelopModel() {
    CTriangulation triangulation;
    ConstructModel();
    triangulation.ModelSurface = modelSurface_;
    triangulation.DevelopSurface();
    patternSurface_ = triangulation.Pattern;
}

std::string MeshDxfNoticeText(MeshDxfNotice notice) {
    switch (notice) {
    case MeshDxfNotice::NoEntitiesSection:
        return MessageText(150) + MessageText(151);
    case MeshDxfNotice::MeshLocated:
        return MessageText(153);
    case MeshDxfNotice::NoSuitableMesh:
        break;
    }
    return MessageText(152);
}

SurfPtr CImportMesh::ReadMeshDXF() {
    DXFMeshOK = false;
    try {
        MeshDxfReading reading;
        {
            MeshFile file(FileName);
            if (file.IsOpen()) {
                MeshFileBuffer buffer(file);
                std::istream in(&buffer);
                reading = ReadMeshDxf(in);
            } else {
                reading.notices.push_back(MeshDxfNotice::NoSuitableMesh);
            }
        }  // closed before any message is shown
        for (MeshDxfNotice notice : reading.notices) MsgBox(MeshDxfNoticeText(notice), MsgButtons::OK, MsgIcon::None);
        DXFMeshOK = reading.mesh != nullptr;
        return reading.mesh;
    } catch (...) {
        DXFMeshOK = false;
        return nullptr;
    }
}

} // namespace tessaro
