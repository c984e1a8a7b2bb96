"""Brings an output folder up to date with a source folder, doing only the jobs whose files have changed."""

import fcntl
import json
import os
import sys
import time
from pathlib import Path

from bake import job as jobs
from bake.job import CODE, BakeError, Sources, list_files, shown, write_atomically


def bake(source, output, fallback=None):
    """Returns the names of the jobs that ran. Templates may use those of the `fallback` source folder."""
    output.mkdir(parents=True, exist_ok=True)
    ledger_file = output.with_name(f"{output.name}.ledger")

    with open(output.with_name(f"{output.name}.lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)

        ledger = read_ledger(ledger_file)
        code, files = stamps(list_files(CODE)), stamps(list_files(source))
        known = ledger.get("jobs", {}) if ledger.get("code") == code else {}
        done = {name: entry for name, entry in known.items() if is_current(entry, output)}
        if ledger.get("files") == files and ledger.get("code") == code and len(done) == len(known):
            return []

        planned = plan(Sources(source, fallback))
        done = {
            job.name: done[job.name] for job in planned if done.get(job.name, {}).get("call") == call_of(job)
        }
        due = [job for job in planned if job.name not in done]
        errors = run_all(due, output, done)
        errors += find_clashes(done)

        write_atomically(
            ledger_file, json.dumps({"code": code, "files": None if errors else files, "jobs": done}).encode()
        )
        if errors:
            raise BakeError("\n".join(sorted(set(errors))))

        remove_stale(output, done)
        return [job.name for job in due]


def read_ledger(file):
    try:
        return json.loads(file.read_bytes())
    except (OSError, ValueError):
        return {}


def stamps(files):
    result = {}
    for file in files:
        try:
            status = os.stat(file)
            result[str(file)] = [status.st_mtime_ns, status.st_size]
        except OSError:
            result[str(file)] = None
    return result


def is_current(entry, output):
    outputs_exist = all(os.path.exists(f"{output}/{name}") for name in entry["outputs"])
    return outputs_exist and stamps(entry["inputs"]) == entry["inputs"]


def call_of(job):
    from bake.cache import digest

    return digest(job.arguments, job.inputs)


def plan(sources):
    from bake.steps import STEPS

    planned = [job for step in STEPS for job in step(sources)]
    if sources.left:
        raise BakeError(
            "\n".join(f"{shown(sources.root / name)}: no step bakes this file" for name in sources.left)
        )
    return planned


def run_all(due, output, done):
    """Enters each job that succeeds in `done`, and returns the messages of those that fail."""
    from concurrent.futures import ProcessPoolExecutor, as_completed
    from multiprocessing import get_context

    from bake.programs import CORES

    if not due:
        return []

    errors = []
    with ProcessPoolExecutor(min(CORES, len(due)), get_context("fork")) as pool:
        running = {pool.submit(run, job, output): job for job in due}
        for count, future in enumerate(as_completed(running), 1):
            try:
                done[running[future].name] = future.result()
            except BakeError as error:
                errors.append(str(error))

            if sys.stdout.isatty():
                print(
                    f"\rBaking {output.name}: {count} of {len(due)}",
                    end="\n" * (count == len(due)),
                    flush=True,
                )

    return errors


def run(job, output):
    jobs.files_read.clear()
    started = time.time_ns()
    try:
        results = job.function(*job.arguments)
    except BakeError:
        raise
    except Exception as error:
        raise BakeError(describe_crash(job.name, error)) from None

    for name, content in results.items():
        file = output / name
        if not file.exists() or file.read_bytes() != content:
            write_atomically(file, content)

    # A file that was saved while the job ran gets a stamp that matches nothing.
    inputs = stamps([*job.inputs, *jobs.files_read])
    inputs |= {file: [] for file, stamp in inputs.items() if stamp and started < stamp[0] <= time.time_ns()}
    return {"call": call_of(job), "inputs": inputs, "outputs": list(results)}


def describe_crash(name, error):
    import traceback

    frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename != __file__]
    trail = "".join(f"\n  {shown(frame.filename)}:{frame.lineno}: {frame.line}" for frame in frames)
    return f"{name}: {type(error).__name__}: {error}{trail}"


def find_clashes(done):
    """Both makers of one file are forgotten, so that the one that stays writes it again."""
    makers, errors, guilty = {}, [], set()
    for name, entry in sorted(done.items()):
        for file in entry["outputs"]:
            if makers.setdefault(file, name) != name:
                errors.append(f"{name}: {file} is also made by {makers[file]}")
                guilty |= {name, makers[file]}

    for name in guilty:
        del done[name]
    return errors


def remove_stale(output, done):
    wanted = {f"{output}/{name}" for entry in done.values() for name in entry["outputs"]}
    for folder, _, names in os.walk(output, topdown=False):
        for name in names:
            if f"{folder}/{name}" not in wanted:
                Path(folder, name).unlink()

        if folder != str(output) and not os.listdir(folder):
            os.rmdir(folder)
