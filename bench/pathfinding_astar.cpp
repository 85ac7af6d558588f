// Times the game's grid search against the textbook form of the same rules on the same seeded random
// queries, per query, and prints both medians and their ratio. Then runs the Google Benchmark cases
// (whole query sets) for the record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "map/pathfinding/AStar.h"
#include "map/pathfinding/PathQueryGenerator.h"
#include "map/pathfinding/ReferenceAStar.h"

namespace {

using Toolbox::PathQuery;
using Toolbox::PathWorkload;
using Search = std::optional<std::vector<Toolbox::Point3>> (*)(const Toolbox::PathGrid&, Toolbox::Point3,
                                                               Toolbox::Point3);

// Both searches have the same signature, so the timing code takes either as an argument and treats
// them alike.
const Search kFast = &Toolbox::AStar::FindPathClosest;
const Search kReference = &Toolbox::ReferenceAStar::FindPathClosest;

// The set is built on the first call and kept for the whole process, so both searches get
// identical grids and queries, and references into it stay valid.
const std::vector<PathWorkload>& Workloads() {
    static const std::vector<PathWorkload> set = Toolbox::PathQueryGenerator::MakeBenchmarkSet();
    return set;
}

// Seconds per call of one query, repeated until the batch lasts long enough to read a clock over.
double TimeQuery(Search search, const PathWorkload& w, const PathQuery& q) {
    using Clock = std::chrono::steady_clock;
    // Batches grow as 1, 4, 16 up to 65536 calls, and only the last one counts. A query of 1 us
    // stops at 256 calls, the first batch above 200 us, and returns that batch's time divided by
    // 256.
    for (int reps = 1;; reps *= 4) {
        const auto begin = Clock::now();
        for (int i = 0; i < reps; ++i) benchmark::DoNotOptimize(search(w.grid, q.start, q.goal));
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        if (seconds > 2e-4 || reps >= (1 << 16)) return seconds / reps;
    }
}

// Needs at least one query, since an empty list has no middle element; the caller skips empty
// sets. A partial sort is enough to place the middle value, the upper one when the count is even,
// and 1e6 turns seconds into microseconds.
double MedianMicros(Search search, const PathWorkload& w, const std::vector<PathQuery>& queries) {
    std::vector<double> times;
    for (const PathQuery& q : queries) times.push_back(TimeQuery(search, w, q));
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2] * 1e6;
}

void PrintMedians() {
    std::printf("%-8s %-12s %8s %14s %14s %9s\n", "grid", "goals", "queries", "textbook us", "ours us",
                "ratio");
    for (const PathWorkload& w : Workloads()) {
        // The pairs hold pointers, so the query lists are not copied.
        for (const auto& [label, queries] :
             {std::pair{"reachable", &w.reachable}, {"unreachable", &w.unreachable}}) {
            if (queries->empty()) continue;
            const double reference = MedianMicros(kReference, w, *queries);
            const double fast = MedianMicros(kFast, w, *queries);
            // The ratio is textbook time over ours, so above 1 means ours is faster: 12 us against
            // 3 us prints 4.0x.
            std::printf("%-8s %-12s %8zu %14.3f %14.3f %8.1fx\n", w.name.c_str(), label, queries->size(),
                        reference, fast, reference / fast);
        }
    }
    // Pushes the table out before the benchmark library starts printing its own results.
    std::fflush(stdout);
}

// One iteration = every query of one kind on one grid.
void RunSet(benchmark::State& state, Search search, size_t workload, bool reachable) {
    const PathWorkload& w = Workloads()[workload];
    const std::vector<PathQuery>& queries = reachable ? w.reachable : w.unreachable;
    for (auto _ : state) {
        for (const PathQuery& q : queries) benchmark::DoNotOptimize(search(w.grid, q.start, q.goal));
    }
    // Counting queries as items makes the reported rate queries per second, comparable between
    // sets of different sizes.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(queries.size()));
}

void RegisterSets() {
    for (size_t i = 0; i < Workloads().size(); ++i) {
        for (bool reachable : {true, false}) {
            for (const auto& [name, search] : {std::pair{"textbook", kReference}, {"ours", kFast}}) {
                const std::string label = std::string("FindPathClosest/") + name + "/" + Workloads()[i].name +
                                          (reachable ? "/reachable" : "/unreachable");
                // Captures by value because the case runs later, from RunSpecifiedBenchmarks, when
                // these loop variables are gone.
                benchmark::RegisterBenchmark(label.c_str(), [=](benchmark::State& s) {
                    RunSet(s, search, i, reachable);
                })->Unit(benchmark::kMicrosecond);
            }
        }
    }
}

}  // namespace

// Initialize comes first to take the library's own flags out of argv. The medians are printed
// whatever filter was given, and the cases must be registered before the run call, which only sees
// those already known.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PrintMedians();
    RegisterSets();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
