/*
 * Moves whole files to and from the device as a run of transactions, each carried out by
 * ModbusQuery. A read first asks how many blocks the file has, then fetches them in order,
 * numbered from 1. A write cuts the bytes into blocks and sends them under the same numbering.
 * Both step the progress display as they go, and a failed block ends the transfer, with no partial
 * file returned from a read.
 */
#include "comm/file_transfer.h"

#include "comm/comm_events.h"
#include "comm/modbus_link.h"
#include "comm/request_frame.h"
#include "shell/run_flags.h"

namespace {

// The block count of a file that travels in blocks, 0 on failure.
int RequestFileBlockCount(DeviceFile file) {
    // For a file in blocks, the reply to a Single read carries the count in the byte where a block
    // reply has its number.
    QByteArray request = FileRequest(FileFunction::Read, file, TransferType::Single);
    QByteArray reply;
    if (!ModbusQuery(request, reply)) return 0;
    return reply.size() >= 7 ? ReplyByte(reply, BlockFrame::Block) : 0;
}

struct FileBlock {
    QByteArray data;
    bool isLast = false;  // the device marks the file's last block
};

// The block, or nothing when the reply is no block of this file with this number.
std::optional<FileBlock> RequestFileBlock(TransferType type, DeviceFile file, int expectedBlock) {
    QByteArray request = FileRequest(FileFunction::Read, file, type);
    QByteArray reply;
    if (!ModbusQuery(request, reply) || reply.size() < BlockFrame::Overhead) return std::nullopt;
    const int count = ReplyByte(reply, BlockFrame::Count);
    // The count byte must agree with the frame's length, so a reply with a valid CRC but missing
    // or extra bytes is still refused, as is an empty block.
    if (count == 0 || count > kFileBlockSize || reply.size() != BlockFrame::Overhead + count) return std::nullopt;
    // The device keeps its own place in the file, so a repeated request can skip a block.
    if (ReplyByte(reply, BlockFrame::File) != static_cast<int>(file) ||
        ReplyByte(reply, BlockFrame::Block) != expectedBlock) {
        return std::nullopt;
    }
    return FileBlock{.data = reply.mid(BlockFrame::Data, count),
                     .isLast = ReplyByte(reply, BlockFrame::Type) == static_cast<int>(TransferType::Last)};
}

}  // namespace

QByteArray ReadDeviceFile(DeviceFile file) {
    const int blocks = RequestFileBlockCount(file);
    // The limit of 136 blocks makes the largest buffer 136 * 240 = 32640 bytes.
    if (blocks <= 0 || blocks > kLargestBlockCount) return {};
    const int capacity = blocks * kFileBlockSize;
    InitProgress(0, capacity);
    QByteArray data;
    data.reserve(capacity);
    for (int index = 0;; ++index) {
        const auto block = RequestFileBlock(index == 0 ? TransferType::First : TransferType::Middle, file, index + 1);
        StepProgress(block ? static_cast<int>(block->data.size()) : 0);
        if (!block || data.size() + block->data.size() > capacity) return {};
        data.append(block->data);
        // The announced count or the device's last mark ends the file, whichever comes first. This
        // stands before the abort test, so a file that has arrived in full is still returned.
        if (index + 1 == blocks || block->isLast) return data;
        // Tested between blocks because the next ModbusQuery clears the flag when it starts.
        if (gblnCommAbort) return {};
    }
}

bool SendFileBlock(DeviceFile file, const QByteArray& bytes, int count, int offset, TransferType type, int block) {
    QByteArray request = FileRequest(FileFunction::Write, file, type, block, bytes.mid(offset, count));
    QByteArray reply;
    // BlockWrite::Yes lets ModbusQuery mark a retried middle block as a repeat.
    return ModbusQuery(request, reply, kFrameGap, BlockWrite::Yes);
}

bool WriteDeviceFile(DeviceFile file, const QByteArray& bytes) {
    const int length = static_cast<int>(bytes.size());
    // 500 bytes give 500 / 240 + 1 = 3 blocks of 240, 240 and 20. 480 bytes also give three, the
    // last one empty; 100 bytes give one, sent as First.
    const int blocks = length / kFileBlockSize + 1;
    int block = 1;
    int count = std::min(length, kFileBlockSize);
    TransferType type = TransferType::First;
    while (true) {
        if (!SendFileBlock(file, bytes, count, (block - 1) * kFileBlockSize, type, block)) return false;
        StepProgress(count);
        if (block >= 2 && gblnCommAbort) return false;
        if (++block > blocks) return true;
        count = block < blocks ? kFileBlockSize : length % kFileBlockSize;
        type = block < blocks ? TransferType::Middle : TransferType::Last;
    }
}

std::optional<QByteArray> ReadSingleFrame(DeviceFile file, const QByteArray& data, std::chrono::milliseconds gap) {
    QByteArray request = FileRequest(FileFunction::Read, file, TransferType::Single, 0, data);
    QByteArray reply;
    if (!ModbusQuery(request, reply, gap)) return std::nullopt;
    return reply;
}

bool WriteSingleFrame(DeviceFile file, const QByteArray& data) {
    QByteArray request = FileRequest(FileFunction::Write, file, TransferType::Single, 0, data);
    QByteArray reply;
    return ModbusQuery(request, reply);
}
