# One turn of a two-player match: the centre bounce, a roll, both pads, the kick and the flight.
new 2 Ann Bob 4 on
rng 7 3          # the bounce: Ann draws 7, Bob 3
click bounce
rng 4 2          # the dice: 4 then 2
click roll
click right1     # four squares right ...
click up2        # ... then two up
click kick
wait 1501        # six steps, 250 ms apart, the first at once
state
