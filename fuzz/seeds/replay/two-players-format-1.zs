# Zorbel replay 1
# A replay kept by the runner: zorbel-headless plays it as it is, and --replay checks it.
new 2 "Ann" "Bob" 1 on
set clock 10
rng 2 2 5 1 2 5 3 0 3 4 0 3 8 3 2 1 2 5 3 1 3 8 3 2
rng 2 0 0 0 7 4 5 2 3 2 1 4 6 2 0 3 9 1 3 0 3 6 4 6
rng 6 1 5 3 3 5 0 3 1 0 1 0 0 1 0 1 6 4 6 0 5 5 8 10
rng 3 2 3 10 4 3 4 4 4 5 3 4 5 6 4 2 0 1 3 5 5 1 0 5
rng 3 6 6 4 7 9 5 0 9 2 6 0 2 2 5 4 4 0 0 1 4 2 5 7
rng 3 1 1 5 5 1 5 3 3 6 2 2 3 1 1 2 0 5 5 6 0 3 4 0
rng 6 4 5 2 0 3 4 2 2 4 1 3 4 3 0 3 3 2 0 2 0 2 5 3
rng 0 6 1 2 3 6 4 3 2 1 3 4 3 6 7 6 2 1 1 3 6 6 3 4
rng 3 1 0 4 7 5 4 0 5 8 0 4 1 0 1 5 4 6 6 0 4 3 2 5
rng 1 3 3 3 3 1 4 4 2 3 3 1 6 1 4 4 10 10 5 4 2 3 4 7
rng 3 5
clicks 523 bounce 391 roll 440 right1 256 lefty2 596 kick 3938 roll 881 right1 291 up2 638 kick 2678 roll 493 right1 302 right2 363 kick 2673 roll 459 up1 479 right2 681 kick 7476 bounce 637 roll 753 up1 392 right2 274 kick 3098 roll 374 right1
clicks 842 up2 452 kick 2636 roll 802 lefty1 267 up2 762 kick 2673 roll 657 right1 446 down2 345 kick 4100 roll 305 down1 526 down2 818 kick 4023 roll 374 down1 662 lefty2 492 kick 3469 roll 828 up1 338 lefty2 605 kick 2851 roll 453 lefty1
clicks 838 right2 268 kick 3333 roll 468 lefty1 477 up2 704 kick 3510 roll 541 lefty1 355 up2 779 kick 3123 roll 759 up1 604 right2 504 kick 3493 roll 660 up1 772 right2 631 kick 3619 roll 515 lefty1 280 down2 301 kick 3097 roll 401 lefty1
clicks 262 down2 299 kick 2823 roll 876 right1 265 down2 613 kick 3442 roll 390 down1 338 right2 819 kick 3498 roll 395 up1 825 up2 642 kick 4438 roll 756 down1 607 lefty2 351 kick 2920 roll 336 lefty1 416 down2 477 kick 2978 roll 855 down1
clicks 822 down2 808 kick 3849 roll 857 up1 518 down2 798 kick 3009 roll 786 up1 789 right2 800 kick 3608 roll 390 up1 355 lefty2 352 kick 3994 roll 304 right1 867 right2 279 kick 3380 roll 836 down1 4520 bounce 298 roll 669 up1 666 up2
clicks 852 kick 2797 roll 435 up1 336 down2 316 kick 3169 roll 736 lefty1 276 right2 327 kick 3165 roll 709 up1 854 lefty2 402 kick 3255 roll 486 right1 712 down2 382 kick 2559 roll 372 down1 326 up2 334 kick 3881 roll 784 up1 455 up2
clicks 628 kick 3566 roll 780 up1 452 down2 265 kick 3535 roll 677 lefty1 309 up2 507 kick 3314 roll 385 lefty1 557 down2 289 kick 2698 roll 346 lefty1 280 right2 575 kick 3846 roll 753 down1 826 right2 605 kick 3180 roll 558 right1 722 down2
clicks 727 kick 8938 roll 277 up1 443 down2 466 kick 4184 roll 595 lefty1 707 down2 871 kick 4124 roll 327 right1 269 down2 815 kick 3720 roll 764 right1 351 down2 724 kick 4224 roll 323 up1 479 lefty2 261 kick 3132 roll 417 up1 348 up2
clicks 771 kick 3944 roll 388 right1 770 right2 615 kick 8027 bounce 270 roll 535 down1 740 up2 785 kick 3956 roll 397 right1 779 up2 712 kick 3468 roll 605 down1 865 down2 302 kick 3735 roll 440 lefty1 800 lefty2 348 kick 2893 bounce 806 roll
clicks 387 down1 682 lefty2 471 kick 3633 roll 300 down1 613 right2 758 kick 3644 roll 697 up1 897 lefty2 445 kick 3825 roll 613 up1 516 down2 503 kick 3856 roll 478 down1 427 up2 278 kick 2537 roll 588 down1 554 lefty2 655 kick 2788 roll
clicks 725 up1 292 right2 571 kick 3483 roll 640 down1 763 down2 405 kick 3211 roll 676 up1 743 right2 435 kick 4162 roll 509 up1 632 right2 877 kick 3311 roll 724 up1 568 down2 355 kick 3023 roll 510 up1 567 down2 552 kick 3163 roll
clicks 628 up1 606 down2 580 kick 3495 roll 341 down1 298 up2 465 kick 2766 roll 820 lefty1 327 right2 346 kick 3685 roll 498 right1 836 right2 409 kick 3593 roll 777 right1 778 lefty2 668 kick 2820 roll 547 down1 544 lefty2 696 kick 3515 roll
clicks 478 right1 672 up2 515 kick 3230 roll 770 right1 437 lefty2 315 kick 4266 roll 269 up1 566 lefty2 695 kick 2958 roll 732 right1 422 lefty2 872 kick 2599 roll 371 down1 857 lefty2 841 kick 2740 roll 639 down1 768 right2 530 kick 4490 roll
clicks 565 down1 397 up2 681 kick 3147 roll 736 down1 767 lefty2 571 kick 3748 bounce 794 roll 899 right1 738 up2 340 kick 2730 roll 416 right1 851 lefty2 795 kick 4218 roll 758 down1 369 right2 841 kick 9256 roll 773 down1 702 lefty2 780 kick
clicks 3251 roll 576 lefty1 588 down2 738 kick 2839 roll 511 lefty1 557 lefty2 311 kick 3629 roll 672 right1 488 right2 712 kick 3167 roll 464 right1 418 right2 371 kick 3564 roll 259 up1 743 up2 547 kick 2360 roll 522 right1 348 down2 373 kick
clicks 2819 roll 454 lefty1 450 lefty2 754 kick 3905 roll 501 down1 663 right2 340 kick 2731 roll 870 lefty1 862 down2 640 kick 3013 roll 358 right1 880 right2 647 kick 3377 roll 491 lefty1 616 down2 809 kick 3367 roll 621 up1 827 up2 725 kick
clicks 3315 roll 891 down1 713 right2 512 kick 3842 roll 550 lefty1 461 down2 523 kick 3405 roll 492 down1 829 right2 405 kick 3088 roll 381 down1 679 up2 537 kick 3781 roll 537 right1 360 up2 768 kick 3117 roll 257 down1 626 right2 350 kick
clicks 8401 bounce 418 roll 595 lefty1 268 lefty2 490 kick
wait 1647
expect FormEnd.open 1
expect die1 3
expect die2 5
expect min 0
expect sec2 0
expect sec1 0
expect w1 9
expect w2 9
expect g1 0
expect b1 0
expect t1 1
expect g2 1
expect b2 0
expect t2 20
expect m1 6
expect bc1 3
expect fk1 8
expect statot1 17
expect m2 3
expect bc2 4
expect fk2 2
expect statot2 9
expect g1a 0
expect b1a 0
expect t1a 0
expect g2a 1
expect b2a 0
expect t2a 6
expect g1b 0
expect b1b 1
expect t1b 1
expect g2b 1
expect b2b 0
expect t2b 12
expect g1c 0
expect b1c 0
expect t1c 1
expect g2c 0
expect b2c 2
expect t2c 14
# end of replay
