// The work of converting one file.
#include "engine/ConvertJob.h"

#include "engine/InputChange.h"
#include "engine/OutputFile.h"
#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <optional>

namespace {

TConvertOutcome Failure(TConvertResult code, const std::string& file, const std::string& reason) {
    return TConvertOutcome{code, file, reason, -1};
}

// Removes the caller's empty reservation of a name that gets no output.
void DropReservation(const TOutputTarget& target) {
    if (target.reserved)
        RemoveFile(target.name);
}

// The input is opened once, for the first-byte check and the copy alike: it
// cannot vanish between the two, and the system is asked about it once
// (bench/SmallFilesBench). Its first block is read at once; a file whose
// size is reported as 0 but that gives bytes (as /proc files do) is not
// empty.
struct TOpenInput {
    std::optional<TByteFile> file;
    TFileDescriptor::TInfo info;
    std::size_t firstLength = 0;
};

std::optional<TConvertOutcome> OpenInput(const std::string& name, TBlockCopier& copier,
                                         TOpenInput& input) {
    try {
        input.file = TByteFile::OpenRead(name, input.info);
        input.firstLength = input.file->Read(copier.FirstBlock(), copier.BlockSize());
    } catch (const EInOutError& error) {
        return Failure(crInputReadError, name, error.Reason());
    }
    if (input.firstLength == 0)
        return Failure(crInputReadError, name, "the file is empty");
    return std::nullopt;
}

// The copy, round after round while the caller finds that the input may have
// grown; then the output keeps what the copy wrote and takes its name.
TConvertOutcome CopyAndFinish(TOpenInput& input, TOutputFile& output, const TTranslationMap& map,
                              TConvertContext& context, IJobEvents& events,
                              const std::string& outputName) {
    std::int64_t count = 0;
    TCopyEnd end;
    bool changed = false;
    std::size_t firstLength = input.firstLength;
    // An output that is the input itself converts to nothing, as creating it
    // anew would have emptied it before the first read.
    if (!output.SameAsInput()) {
        struct TCounting : ICopySink {
            IJobEvents& events;
            std::int64_t& count;
            TCounting(IJobEvents& e, std::int64_t& c) : events(e), count(c) {}
            void Written(std::size_t bytes) override {
                count += static_cast<std::int64_t>(bytes);
                events.Written(bytes);
            }
            bool Stopped() override { return events.Stopped(); }
        } counting(events, count);
        for (;;) {
            end = context.copier.Copy(*input.file, output.File(), map, counting, firstLength);
            changed = changed || end.changed;
            if (!end.reachedEnd || events.AtEnd() == TVerdict::Finish)
                break;
            try {
                firstLength =
                    input.file->Read(context.copier.FirstBlock(), context.copier.BlockSize());
            } catch (const EInOutError& error) {
                end = TCopyEnd{false, true, input.file->Name(), "read failed: " + error.Reason()};
                break;
            }
            if (firstLength == 0)
                break;
        }
    }
    const TOutputKeep keep = events.Keep();
    if (keep.kind == TOutputKeep::TKind::Drop) {
        output.Discard();
        return AbandonedOutcome(outputName, TAbandoned::OutputRemoved);
    }
    const bool cut = keep.kind == TOutputKeep::TKind::UpTo;
    const std::int64_t bytes = cut && keep.bytes < count ? keep.bytes : count;
    TConvertOutcome outcome{crDone, "", "", bytes};
    if (end.failed) {
        // The output is written under a temporary name; the person knows it
        // by its own.
        const std::string& file = end.file == input.file->Name() ? end.file : outputName;
        outcome = TConvertOutcome{crSeriousError, file, end.reason, bytes};
    } else if (cut) {
        outcome = TConvertOutcome{crSeriousError, outputName, "the conversion was stopped", bytes};
    } else if (!output.SameAsInput()) {
        // The output is kept as after any failure: it is what was read.
        try {
            if (InputChanged(*input.file, input.info, count))
                outcome =
                    TConvertOutcome{crSeriousError, input.file->Name(), kInputChangedReason, bytes};
        } catch (const EInOutError& error) {
            outcome = TConvertOutcome{crSeriousError, input.file->Name(),
                                      "read failed: " + error.Reason(), bytes};
        }
    }
    outcome.bytesChanged = changed;
    try {
        // The probe byte stands at the start until the copy overwrites it.
        output.Finish(bytes, bytes != count || bytes == 0);
    } catch (const EInOutError& error) {
        // The output did not take its name: nothing of it is left.
        if (outcome.code == crDone)
            outcome = TConvertOutcome{crSeriousError, outputName, error.Reason(), -1};
        outcome.outputBytes = -1;
        return outcome;
    }
    try {
        input.file->Close();
    } catch (const EInOutError& error) {
        if (outcome.code == crDone)
            outcome = TConvertOutcome{crSeriousError, input.file->Name(), error.Reason(), bytes};
        outcome.bytesChanged = changed;
    }
    return outcome;
}

} // namespace

TConvertContext::TConvertContext(const TThreadStarter& startThread)
    : copier(startThread), unnamedFiles(DirectoryExists("/proc/self/fd")) {}

namespace {

// The conversion once its output is named and reserved.
TConvertOutcome ConvertNamed(const TConvertJob& job, TConvertContext& context, IJobEvents& events,
                             const TOutputTarget& target) {
    TConvertOutcome failure;
    const TTranslationMap* map = context.tables.Load(job.tableName, failure);
    if (!map) {
        DropReservation(target);
        return failure;
    }
    TOpenInput input;
    if (std::optional<TConvertOutcome> inputFailure =
            OpenInput(job.inputName, context.copier, input)) {
        DropReservation(target);
        return *inputFailure;
    }
    events.Measured(input.info.size);
    if (events.Keep().kind == TOutputKeep::TKind::Drop) {
        DropReservation(target);
        return AbandonedOutcome(target.name, TAbandoned::OutputRemoved);
    }
    std::optional<TOutputFile> output;
    try {
        output.emplace(target, input.info.permissions, *input.file, context.unnamedFiles);
        output->WriteProbe(context.copier.FirstBlock()[0]);
    } catch (const EInOutError& error) {
        output.reset();
        DropReservation(target);
        return Failure(crOutputWriteError, target.name, error.Reason());
    }
    TConvertOutcome outcome = CopyAndFinish(input, *output, *map, context, events, target.name);
    if (outcome.outputBytes < 0)
        DropReservation(target);
    return outcome;
}

} // namespace

TConvertOutcome RunConvertJob(const TConvertJob& job, TConvertContext& context,
                              IJobEvents& events) {
    TOutputTarget target = job.output;
    std::optional<TConvertOutcome> notReserved;
    try {
        if (job.chooseOutput)
            target = job.chooseOutput(job.inputName);
    } catch (const EInOutError& error) {
        notReserved = Failure(crOutputWriteError, job.inputName, error.Reason());
    }
    if (job.work.whenNamed) {
        try {
            job.work.whenNamed(target.name);
        } catch (...) {
            DropReservation(target);
            throw;
        }
    }
    events.Named(target.name);
    TConvertOutcome outcome =
        notReserved ? *notReserved : ConvertNamed(job, context, events, target);
    if (job.work.whenEnded && outcome.abandoned == TAbandoned::No)
        job.work.whenEnded(outcome);
    return outcome;
}
