package com.zarvell.apphelper;

import java.nio.ByteBuffer;

/**
 * The SHA-256 digest (FIPS 180-4). Every launch signs a request, and waking Java's own cryptography for that would
 * cost several frames and several megabytes.
 */
final class Sha256 {
    static final int BLOCK_BYTES = 64;

    /** The leading bits of the fractions of the first primes' square roots and cube roots. */
    private static final int[] INITIAL_STATE = new int[8];
    private static final int[] ROUND_CONSTANTS = new int[64];

    static {
        for (int found = 0, number = 2; found < ROUND_CONSTANTS.length; number++) {
            if (!isPrime(number)) continue;
            if (found < INITIAL_STATE.length) INITIAL_STATE[found] = fractionBits(Math.sqrt(number));
            ROUND_CONSTANTS[found++] = fractionBits(Math.cbrt(number));
        }
    }

    private Sha256() {}

    /** The digest of the head followed by the tail. */
    static byte[] digest(byte[] head, byte[] tail) {
        int[] state = INITIAL_STATE.clone();
        ByteBuffer message = padded(head, tail);
        while (message.hasRemaining()) absorb(state, nextSchedule(message));
        ByteBuffer digest = ByteBuffer.allocate(state.length * Integer.BYTES);
        for (int word : state) digest.putInt(word);
        return digest.array();
    }

    /** The bytes, a set bit, zeros and the number of bits, in whole blocks. */
    private static ByteBuffer padded(byte[] head, byte[] tail) {
        int length = head.length + tail.length;
        ByteBuffer message = ByteBuffer.allocate(((length + Long.BYTES) / BLOCK_BYTES + 1) * BLOCK_BYTES);
        message.put(head).put(tail).put((byte) 0x80);
        return message.putLong(message.capacity() - Long.BYTES, (long) length * Byte.SIZE).rewind();
    }

    /** Reads one block and spreads it into a word for each round. */
    private static int[] nextSchedule(ByteBuffer message) {
        int[] words = new int[ROUND_CONSTANTS.length];
        int read = BLOCK_BYTES / Integer.BYTES;
        for (int i = 0; i < read; i++) words[i] = message.getInt();
        for (int i = read; i < words.length; i++) {
            words[i] = words[i - 16] + (rotations(words[i - 15], 7, 18) ^ words[i - 15] >>> 3)
                    + words[i - 7] + (rotations(words[i - 2], 17, 19) ^ words[i - 2] >>> 10);
        }
        return words;
    }

    private static void absorb(int[] state, int[] schedule) {
        int[] work = state.clone();
        for (int round = 0; round < schedule.length; round++) {
            int a = work[0];
            int e = work[4];
            int choice = (e & work[5]) ^ (~e & work[6]);
            int majority = (a & work[1]) ^ (a & work[2]) ^ (work[1] & work[2]);
            int sum = work[7] + rotations(e, 6, 11, 25) + choice + ROUND_CONSTANTS[round] + schedule[round];
            System.arraycopy(work, 0, work, 1, work.length - 1);
            work[0] = sum + rotations(a, 2, 13, 22) + majority;
            work[4] += sum;
        }
        for (int i = 0; i < state.length; i++) state[i] += work[i];
    }

    private static int rotations(int word, int first, int second) {
        return Integer.rotateRight(word, first) ^ Integer.rotateRight(word, second);
    }

    private static int rotations(int word, int first, int second, int third) {
        return rotations(word, first, second) ^ Integer.rotateRight(word, third);
    }

    private static int fractionBits(double root) {
        return (int) (long) (root * 0x1p32);
    }

    private static boolean isPrime(int number) {
        for (int divisor = 2; divisor * divisor <= number; divisor++) {
            if (number % divisor == 0) return false;
        }
        return true;
    }
}
