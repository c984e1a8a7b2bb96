"""Signal arithmetic. A signal is a numpy array of samples; a stereo one has two rows."""

import numpy as np

RATE = 44100

# Room for the overshoot that Vorbis adds to peaks.
CEILING_DB = -2.0


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def ratio(semitones):
    return 2 ** (semitones / 12)


def glide(points, count):
    """`count` values that pass evenly through `points`, which may be a single number."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def sweep(frequencies, count):
    """A glide that is even to the ear."""
    return np.exp(glide(np.log(frequencies), count))


def mix(placed):
    """Sums (first frame, signal) pairs."""
    result = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        result[start : start + len(signal)] += signal
    return result


def fade(signal, rise=0.002, fall=0.02):
    """Brings both ends to zero, so that neither clicks."""
    result = signal.copy()
    half = signal.shape[-1] // 2
    rise, fall = min(frames(rise), half), min(frames(fall), half)
    result[..., :rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    result[..., result.shape[-1] - fall :] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return result


def trim(signal, floor=-52):
    """Drops what is left once the signal has sunk `floor` decibels under its peak."""
    level = np.abs(np.atleast_2d(signal)).max(axis=0)
    return signal[..., : np.flatnonzero(level >= level.max() * gain(floor))[-1] + 1]


def transpose(signal, semitones):
    """Plays the signal faster or slower, like a tape."""
    if semitones == 0:
        return signal
    return np.interp(np.arange(0, len(signal) - 1, ratio(semitones)), np.arange(len(signal)), signal)


def wrap(signal, count):
    """Folds whatever rings on past `count` frames onto the beginning, which makes a loop seamless."""
    result = np.zeros(signal.shape[:-1] + (count,))
    for start in range(0, signal.shape[-1], count):
        piece = signal[..., start : start + count]
        result[..., : piece.shape[-1]] += piece
    return result


def pan(signal, position):
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], signal)


def convolve(signal, response):
    size = 1 << (4 * len(response)).bit_length()
    step = size - len(response)
    spectrum = np.fft.rfft(response, size)
    blocks = [
        (start, np.fft.irfft(np.fft.rfft(signal[start : start + step], size) * spectrum))
        for start in range(0, len(signal), step)
    ]
    return mix(blocks)[: len(signal) + len(response)]


def highpass(signal, corner):
    """Removes the offset and the rumble that small loudspeakers only distort."""
    size = 1 << (len(signal) + frames(0.1)).bit_length()
    steep = (np.fft.rfftfreq(size, 1 / RATE) / corner) ** 4
    return np.fft.irfft(np.fft.rfft(signal, size) * steep / (1 + steep))[: len(signal)]


def room(seconds, seed):
    """The echo of a wooden room: noise that dies away in `seconds`, its treble first."""
    time = np.arange(frames(seconds)) / RATE
    noise = np.random.default_rng(seed).standard_normal(len(time))
    hertz = np.fft.rfftfreq(len(time), 1 / RATE)
    spectrum = np.fft.rfft(noise) * hertz**2 / (hertz**2 + 180**2)
    dark = np.fft.irfft(spectrum / (1 + (hertz / 2500) ** 2), len(time))
    bright = np.fft.irfft(spectrum / (1 + (hertz / 7000) ** 2), len(time))
    response = dark * gain(-60 * time / seconds) + 0.5 * bright * gain(-150 * time / seconds)
    response *= np.clip((time - 0.012) / 0.02, 0, 1)
    return response / np.sqrt(np.sum(response**2))


def _heard_power(signal, block):
    """The power in each block, weighted as the ear weighs it: deep bass less, treble more."""
    signal = np.atleast_2d(signal)
    padded = np.pad(signal, ((0, 0), (0, -signal.shape[1] % block)))
    spectra = np.abs(np.fft.rfft(padded.reshape(len(signal), -1, block))) ** 2
    squared = np.fft.rfftfreq(block, 1 / RATE) ** 2
    weight = squared / (squared + 80**2) * (1 + 1.5 * squared / (squared + 1700**2))
    return (spectra @ weight).sum(axis=0) * 2 / block**2


def loudness(signal):
    """How loud a long signal is while it sounds, in decibels."""
    power = _heard_power(signal, 8192)
    return decibels(np.sqrt(power[power >= power.mean() / 10].mean()))


def peak_loudness(signal):
    """How loud a short signal is in its loudest fifth of a second, in decibels."""
    return decibels(np.sqrt(np.convolve(_heard_power(signal, 1024), np.ones(8) / 8).max()))


def limit(signal):
    """Ducks smoothly around the peaks that pass the ceiling. The ends count as neighbours, for loops."""
    block = 256
    level = np.abs(np.atleast_2d(signal)).max(axis=0)
    peaks = np.pad(level, (0, -len(level) % block)).reshape(-1, block).max(axis=1)
    allowed = np.minimum(1, gain(CEILING_DB) / np.maximum(peaks, 1e-9))
    held = np.min([np.roll(allowed, shift) for shift in range(-4, 5)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(-3, 4)], axis=0)
    return signal * np.interp(np.arange(len(level)), (np.arange(len(smooth)) + 0.5) * block, smooth)
