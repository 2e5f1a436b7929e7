/*
 * Serves one folder of in-memory files to the kernel over the FUSE protocol. MountSharedDisk
 * prepares a private mount namespace, mounts the disk on an open device and forks: the caller goes
 * on with its steps while the forked process loops, reading a request, handling it and writing the
 * answer to the same device. Files live in a vector in that process, so later changes never reach
 * the caller's own list. Requests name a file by a node id, which is derived from its place in the
 * vector.
 */
#include "support/shared_disk.h"

#include <fcntl.h>
#include <linux/fuse.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "support/restricted_child.h"

namespace {

struct Node {
    QByteArray name;
    QByteArray content;
    mode_t mode;  // with the kind of file
    uid_t owner;
    gid_t group;
    // An unlinked file only loses this flag. Erasing it from the vector would shift the ids of the
    // files after it, which the kernel may still hold.
    bool present = true;
};

// Answers the kernel's requests for one folder of plain files, from memory, until the disk is unmounted. The kernel
// checks every user's rights itself, from the rights that the answers give.
class Server {
public:
    Server(int device, const std::vector<SharedDiskFile>& files) : device_(device) {
        for (const SharedDiskFile& file : files) {
            // The owner's number serves as the group too.
            nodes_.push_back({file.name, file.content, S_IFREG | file.mode, file.owner, file.owner});
        }
    }

    void Run() {
        // Each read hands over one whole request, and the kernel refuses a buffer that could not
        // hold the largest write with its headers. The size therefore has to follow the max_write
        // told in the answer to FUSE_INIT.
        std::vector<char> request(FUSE_MIN_READ_BUFFER + kLargestWrite);
        for (;;) {
            const ssize_t size = read(device_, request.data(), request.size());
            if (size < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (size < static_cast<ssize_t>(sizeof(fuse_in_header))) return;  // unmounted
            fuse_in_header in{};
            std::memcpy(&in, request.data(), sizeof in);
            Handle(in, request.data() + sizeof in);
        }
    }

private:
    static constexpr uint32_t kLargestWrite = 64 * 1024;
    static constexpr uint64_t kFirstFile = FUSE_ROOT_ID + 1;

    // Gives null for the root, for unknown ids and for unlinked files. The root is 1, so three
    // files have the ids 2 to 4. The lower bound is tested first because the unsigned subtraction
    // would wrap.
    Node* NodeOf(uint64_t id) {
        if (id < kFirstFile || id - kFirstFile >= nodes_.size()) return nullptr;
        Node& node = nodes_[id - kFirstFile];
        return node.present ? &node : nullptr;
    }

    // Returns 0 for a name not found, which is no node's id. Unlinked files are passed over, so
    // their names can be created again under a new id.
    uint64_t IdOf(const char* name) const {
        for (size_t index = 0; index < nodes_.size(); ++index) {
            if (nodes_[index].present && nodes_[index].name == name) return kFirstFile + index;
        }
        return 0;
    }

    // Whatever NodeOf does not know is described as the open folder, so callers make sure first
    // that the id exists.
    fuse_attr AttrOf(uint64_t id) {
        fuse_attr attr{};
        attr.ino = id;
        attr.blksize = 4096;
        if (const Node* node = NodeOf(id)) {
            attr.mode = node->mode;
            attr.nlink = 1;
            attr.uid = node->owner;
            attr.gid = node->group;
            attr.size = node->content.size();
        } else {
            attr.mode = S_IFDIR | 0777;
            attr.nlink = 2;
        }
        return attr;
    }

    // Takes a positive errno and sends it negated, as the protocol wants: ENOENT goes out as -2
    // with the header alone. Header and body must leave in a single write, hence the joined
    // buffer.
    void Reply(uint64_t unique, int error, const void* body = nullptr, size_t size = 0) {
        std::vector<char> reply(sizeof(fuse_out_header) + (error == 0 ? size : 0));
        const fuse_out_header out{.len = static_cast<uint32_t>(reply.size()), .error = -error, .unique = unique};
        std::memcpy(reply.data(), &out, sizeof out);
        if (error == 0 && size > 0) std::memcpy(reply.data() + sizeof out, body, size);
        (void)!write(device_, reply.data(), reply.size());
    }

    // An int argument fits both overloads equally well, and the plain function then wins over the
    // template, so Reply(unique, ENOENT) sends an error and not a body.
    template <typename Body>
    void Reply(uint64_t unique, const Body& body) {
        Reply(unique, 0, &body, sizeof body);
    }

    // The validity times stay zero, so the kernel asks again instead of relying on a cached name
    // or cached attributes.
    fuse_entry_out EntryOf(uint64_t id) {
        fuse_entry_out entry{};
        entry.nodeid = id;
        entry.attr = AttrOf(id);
        return entry;
    }

    bool Exists(uint64_t id) { return id == FUSE_ROOT_ID || NodeOf(id); }

    void Handle(const fuse_in_header& in, const char* body) {
        switch (in.opcode) {
            case FUSE_INIT: {
                fuse_init_in init{};
                std::memcpy(&init, body, sizeof init);
                fuse_init_out out{};
                out.major = FUSE_KERNEL_VERSION;
                // Both sides speak the lower of the two minor versions.
                out.minor = std::min<uint32_t>(init.minor, FUSE_KERNEL_MINOR_VERSION);
                out.max_readahead = init.max_readahead;
                out.max_background = 1;
                out.congestion_threshold = 1;
                out.max_write = kLargestWrite;
                out.time_gran = 1;
                return Reply(in.unique, out);
            }
            case FUSE_LOOKUP: {
                const uint64_t id = in.nodeid == FUSE_ROOT_ID ? IdOf(body) : 0;
                return id ? Reply(in.unique, EntryOf(id)) : Reply(in.unique, ENOENT);
            }
            case FUSE_GETATTR: {
                if (!Exists(in.nodeid)) return Reply(in.unique, ENOENT);
                fuse_attr_out out{};
                out.attr = AttrOf(in.nodeid);
                return Reply(in.unique, out);
            }
            case FUSE_SETATTR: {
                fuse_setattr_in change{};
                std::memcpy(&change, body, sizeof change);
                Node* node = NodeOf(in.nodeid);
                if (!node) return Reply(in.unique, EPERM);
                // Only the permission bits are taken from the request; the node stays a regular
                // file.
                if (change.valid & FATTR_MODE) node->mode = S_IFREG | (change.mode & 07777);
                if (change.valid & FATTR_UID) node->owner = change.uid;
                if (change.valid & FATTR_GID) node->group = change.gid;
                if (change.valid & FATTR_SIZE) node->content.resize(static_cast<qsizetype>(change.size));
                fuse_attr_out out{};
                out.attr = AttrOf(in.nodeid);
                return Reply(in.unique, out);
            }
            case FUSE_OPEN:
            // The file handle stays zero, since later requests are resolved by node id alone.
            case FUSE_OPENDIR: return Exists(in.nodeid) ? Reply(in.unique, fuse_open_out{}) : Reply(in.unique, ENOENT);
            case FUSE_READ: {
                fuse_read_in read{};
                std::memcpy(&read, body, sizeof read);
                const Node* node = NodeOf(in.nodeid);
                if (!node) return Reply(in.unique, EBADF);
                // mid() clips at the end: of 10 bytes, a read of 4096 at offset 8 gets 2, and one
                // at offset 10 gets none, which means end of file.
                const QByteArray part = node->content.mid(static_cast<qsizetype>(read.offset), read.size);
                return Reply(in.unique, 0, part.constData(), part.size());
            }
            case FUSE_WRITE: {
                fuse_write_in write{};
                std::memcpy(&write, body, sizeof write);
                Node* node = NodeOf(in.nodeid);
                if (!node) return Reply(in.unique, EBADF);
                // A write past the end grows the file and one inside it keeps the length: 4 bytes
                // at offset 8 turn 10 bytes into 12.
                const auto end = static_cast<qsizetype>(write.offset + write.size);
                if (node->content.size() < end) node->content.resize(end);
                std::memcpy(node->content.data() + write.offset, body + sizeof write, write.size);
                return Reply(in.unique, fuse_write_out{.size = write.size});
            }
            case FUSE_CREATE: {
                fuse_create_in create{};
                std::memcpy(&create, body, sizeof create);
                const char* name = body + sizeof create;
                if (in.nodeid != FUSE_ROOT_ID || IdOf(name)) return Reply(in.unique, EEXIST);
                // A mode of 0666 with a umask of 022 gives 0644. The file belongs to the user who
                // asked, not to the server.
                nodes_.push_back({name, {}, S_IFREG | (create.mode & ~create.umask & 07777), in.uid, in.gid});
                // The protocol expects both parts back to back in one body. The new node is the
                // last in the vector, so it must be added before its id is worked out.
                struct {
                    fuse_entry_out entry;
                    fuse_open_out open;
                } out{EntryOf(kFirstFile + nodes_.size() - 1), {}};
                return Reply(in.unique, out);
            }
            case FUSE_UNLINK: {
                // An unknown name gives id 0, which NodeOf turns into null.
                Node* node = in.nodeid == FUSE_ROOT_ID ? NodeOf(IdOf(body)) : nullptr;
                if (!node) return Reply(in.unique, ENOENT);
                node->present = false;
                return Reply(in.unique, 0);
            }
            case FUSE_STATFS: {
                fuse_statfs_out out{};
                // Fixed figures, whatever the files hold: 1024 blocks of 4096 bytes, 4 MiB, all
                // free.
                out.st = {.blocks = 1024,
                          .bfree = 1024,
                          .bavail = 1024,
                          .files = 64,
                          .ffree = 64,
                          .bsize = 4096,
                          .namelen = 255,
                          .frsize = 4096};
                return Reply(in.unique, out);
            }
            case FUSE_FLUSH:
            case FUSE_RELEASE:
            case FUSE_RELEASEDIR:
            case FUSE_FSYNC: return Reply(in.unique, 0);
            case FUSE_FORGET:
            case FUSE_BATCH_FORGET:
            case FUSE_INTERRUPT: return;  // the kernel waits for no answer
            // Requests without a case, such as listing the folder, renaming or making a folder,
            // fail as not implemented.
            default: return Reply(in.unique, ENOSYS);
        }
    }

    int device_;
    std::vector<Node> nodes_;  // a file's node id is its place here after kFirstFile
};

}  // namespace

void MountSharedDisk(const QString& folder, const std::vector<SharedDiskFile>& files) {
    // Nothing mounted here may reach the rest of the machine.
    if (unshare(CLONE_NEWNS) != 0) EndChildAsSkipped();
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) EndChildAsSkipped();
    const int device = open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (device < 0) EndChildAsSkipped();
    // default_permissions makes the kernel check the modes and owners that the server reports, and
    // allow_other admits users besides the one who mounted. The rootmode is octal for a folder.
    const QByteArray options =
        "fd=" + QByteArray::number(device) +
        ",rootmode=40000,default_permissions,allow_other,user_id=" + QByteArray::number(getuid()) +
        ",group_id=" + QByteArray::number(getgid());
    if (mount("shared", QFile::encodeName(folder).constData(), "fuse", MS_NOSUID | MS_NODEV, options.constData()) !=
        0) {
        EndChildAsSkipped();
    }
    // Mounting does not wait for the server, so it can start afterwards; requests made before then
    // wait on the device.
    const pid_t server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // the child that asks is the only one who needs the disk
        Server(device, files).Run();
        // Without this the server would return into the caller's steps and run them a second time.
        _exit(0);
    }
    // Only the server holds the connection, so that requests fail rather than wait should it end.
    close(device);
    if (server < 0) EndChildAsSkipped();
}
