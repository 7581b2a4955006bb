// The detail view of one entry; its parts live in ./detail/.
export { vykresliDetail } from './detail/pohlad';
export { akcieDetailu } from './detail/akcie';
