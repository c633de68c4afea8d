# From the centre, up 3 then down 3: the turn point is plain, so the ball climbs to the top wall,
# drops one square onto the outside dark square (4610, 1825), and the umpire decides.
new 2 Ann Bob 1 off
rng 10 2
click bounce
expect player 1
rng 3 3
click roll
click up1
click down2
click kick
expect swatch1.running 1
expect swatch1.interval 1
wait 1
expect ball.y 3445
rng 8 0          # the umpire: r 8 gives player 2 the free kick; whistle 101
wait 1500        # the sixth step lands on the wall, the seventh comes down
expect ballt.visible 0
expect ball.x 4610
expect ball.y 1825
expect ball3.visible 1
expect Form4.open 1
expect sound.last 101
expect fk2 1
expect statot2 1
expect player 2
expect arrow >
expect roll.enabled 1
wait 1
expect roll.enabled 0
expect swatch5.interval 1500
wait 1500
expect Form4.open 0
expect roll.enabled 1
expect swatch5.running 0
