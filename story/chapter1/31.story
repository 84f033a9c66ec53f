@1 station_front night
[wait 0.5] [music 4 fade]
@4 | kano shy clasp | close
[tap]
kano: ……あのね。きょうは改札までじゃなくて、\nうちの前まで、送ってくれないかな。
@5 | kano shy left | ore surprised right
ore: いいけど、めずらしいな。\n夏からずっと、散らかってるからって\n改札で解散だったのに。
@6 | ore surprised left | kano closed reach to-arm right
返事のかわりに、袖をつままれた。\n目は合わない。彼女はうつむいて、\nなぜか、俺の足もとばかり見ていた。
@8 platform night train | kano away left | ore away right | wide
[fade]
-> 10
