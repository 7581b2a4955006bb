import { defineConfig } from 'vitest/config';
import { nacitajPisma } from './tools/pisma.mjs';

const pisma = nacitajPisma();

export default defineConfig({
  define: {
    __PISMO_REGULAR__: JSON.stringify(pisma.regular),
    __PISMO_TUCNE__: JSON.stringify(pisma.tucne),
    __VERZIA__: JSON.stringify('0.2.0'),
  },
  test: {
    include: ['test/unit/**/*.test.ts'],
    environment: 'node',
    testTimeout: 20000,
  },
});
